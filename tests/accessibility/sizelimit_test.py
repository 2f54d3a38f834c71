#!/usr/bin/python3
"""A win under a file-size limit, in the real program: the program is started with a limit that
its hall of fame has reached, a player places the fleet, learns the computer's through the
reveal panel and sinks it, and types a name. The write fails, the record is taken back, the
notice says why in Spanish, and the program goes on running with its hall of fame byte for
byte as it was. Without the file-size signal ignored, the system would end the program there.

Run under a private session bus and a virtual X server, as screenreader_test.py:
    dbus-run-session -- xvfb-run -a python3 sizelimit_test.py PROGRAM BUS_LAUNCHER REVEAL_CODE
It plays through the accessibility bus, and clicks the one caption that readers may not press
with the pointer.
"""

import os
import resource
import subprocess
import sys
import tempfile

import pyatspi

sys.dont_write_bytecode = True  # the source folder gets no cache of the module below
import screenreader_test as sr  # noqa: E402  pylint: disable=wrong-import-position

# The limit in bytes, a whole number of the shell's 1024-byte blocks, and a hall of fame that
# has reached it: "Jugador n"," n" lines, then one padded to the exact length.
LIMIT = 1024
REFUSED = ("No se pudo guardar tu nombre en el salón de la fama: "
           "el archivo es demasiado grande")


def records_up_to_the_limit():
    lines = [b'"Jugador %d"," %d"\r\n' % (i, i) for i in range(40)]
    data = b"".join(lines)
    while len(data) > LIMIT - 20:
        data = data[: data.rindex(b'"Jugador')]
    last = b'""," 1"\r\n'
    return data + b'"' + b"x" * (LIMIT - len(data) - len(last)) + last[1:]


def under_the_limit():
    resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))


def click_on_screen(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)


def node_named(app, name, role):
    for node in sr.walk(app):
        if node.name == name and node.getRole() == role:
            return node
    return None


def reveal(window, app, code):
    """The computer's fleet as the reveal panel writes it: the cells that hold a size."""
    caption = window.node("Mis barcos", pyatspi.ROLE_LABEL)
    click_on_screen(caption)
    trucos = sr.wait_for("the Trucos menu item",
                         lambda: node_named(app, "Trucos", pyatspi.ROLE_MENU_ITEM))
    sr.press(trucos, sr.wait_for("an action of Trucos",
                                 lambda: trucos.queryAction().getName(0)))
    field = sr.wait_for("the code field", lambda: node_named(app, "Código de trucos",
                                                             pyatspi.ROLE_TEXT))
    sr.wait_for("the code field shown", lambda: field.getState().contains(pyatspi.STATE_SHOWING))
    field.queryEditableText().setTextContents(code)
    sr.press(node_named(app, "Comprobar código", pyatspi.ROLE_PUSH_BUTTON))
    def revealed():
        ships = [key for key, cell in window.cells.items()
                 if key[0] == "Mis" and (sr.text_of(cell) or "") in ("1", "2", "3", "4", "5")]
        return ships if len(ships) == 15 else None

    ships = sr.wait_for("the reveal to show the 15 cells of the computer's fleet", revealed)
    return [(row, column) for _, row, column in ships]


def answering(window, probe):
    """probe, with every notice that opens meanwhile answered."""
    def step():
        notice = sr.open_notice(window)
        if notice:
            sr.answer(window, notice, "Aceptar")
            return None
        return probe()
    return step


def sink(window, ships):
    """Fires at each ship cell, waiting out the computer's turn after each, answering every
    notice, until the name prompt opens."""
    status = window.node("Estado", pyatspi.ROLE_LABEL)
    for number, (row, column) in enumerate(ships):
        cell = window.enemy(row, column)
        sr.press(cell)
        if number == len(ships) - 1:
            break
        landed = lambda c=cell: sr.text_of(c) not in ("1", "2", "3", "4", "5")
        sr.wait_for("the shot at %d,%d to land" % (row, column), answering(window, landed))
        sr.wait_for("the computer's turn",
                    answering(window, lambda: sr.text_of(status) != "Tu turno"))
        sr.wait_for("the player's turn",
                    answering(window, lambda: sr.text_of(status) == "Tu turno"))

    def prompted():
        if prompt(window):
            return prompt(window)
        notice = sr.open_notice(window)
        if notice:
            sr.answer(window, notice, "Aceptar")
        return None

    sr.wait_for("the name prompt", prompted)


def prompt(window):
    """The open name prompt's text field, or None."""
    for notice, _, _ in window.notices():
        for node in sr.walk(notice):
            if node.getRole() == pyatspi.ROLE_TEXT and "EditableText" in node.get_interfaces():
                return notice, node
    return None


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: sizelimit_test.py PROGRAM BUS_LAUNCHER REVEAL_CODE")
    binary, launcher, code = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="ondamar-sizelimit-") as folder:
        fame = os.path.join(folder, "fame.txt")
        before = records_up_to_the_limit()
        assert len(before) == LIMIT
        with open(fame, "wb") as file:
            file.write(before)
        launcher_process, launcher_log = sr.start_bus_launcher(launcher, folder)
        program = sr.Program(binary, folder, preexec_fn=under_the_limit)
        try:
            app = sr.wait_for("the program on the accessibility bus", program.application)
            window = sr.MainWindow(app)
            for cells in sr.FLEET.values():
                sr.press(window.own(*cells[0]))
                sr.wait_for("the ship to show", lambda c=cells: sr.text_of(window.own(*c[0])))
            horizontal = window.node("Horizontal", pyatspi.ROLE_CHECK_BOX)
            sr.wait_for("the battle to start", lambda: not sr.is_sensitive(horizontal))
            ships = reveal(window, app, code)
            sink(window, ships)
            dialog, field = prompt(window)
            field.queryEditableText().setTextContents("Ana")
            buttons = {n.name: n for n in sr.walk(dialog)
                       if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
            sr.press(buttons["Aceptar"])
            def refusal():
                if program.process.poll() is not None:
                    raise sr.Failure("the program ended with status %d at the save"
                                     % program.process.returncode)
                return sr.open_notice(window, REFUSED)

            refused = sr.wait_for("the notice that the name was not kept", refusal)
            sr.check(True, "the notice reads %r" % REFUSED)
            sr.answer(window, refused, "Aceptar")
            sr.check(program.process.poll() is None, "the program still runs")
            sr.check(sr.MainWindow._main_window(app) is not None, "its main window is still there")
            with open(fame, "rb") as file:
                after = file.read()
            sr.check(after == before, "the hall of fame is byte for byte as before the win")
            return 0
        except sr.Failure as failure:
            print("FAIL:", failure)
            print("program exit status:", program.process.poll())
            program.log.flush()
            with open(program.log.name, errors="replace") as log:
                print("program output:", log.read()[-4000:], sep="\n")
            return 1
        finally:
            program.stop()
            sr.stop_bus_launcher(launcher_process, launcher_log)


if __name__ == "__main__":
    sys.exit(main())
