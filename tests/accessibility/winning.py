"""A win in the real program, played as a reader would: the fleet placed by the cells' actions,
the computer's fleet learnt through the reveal panel, every ship cell of it fired at, each
notice answered, until the name prompt opens. Shared by the tests of what a win does to the
hall of fame; they run as screenreader_test.py does, under a private session bus and a virtual
X server. The one caption that readers may not press is clicked with the pointer."""

import subprocess
import time

import pyatspi

import screenreader_test as sr

REFUSED = "No se pudo guardar tu nombre en el salón de la fama: "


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


def prompt(window):
    """The open name prompt and its text field, or None."""
    for notice, _, _ in window.notices():
        for node in sr.walk(notice):
            if node.getRole() == pyatspi.ROLE_TEXT and "EditableText" in node.get_interfaces():
                return notice, node
    return None


def sink(window, ships):
    """Fires at each ship cell, waiting out the computer's turn after each, answering every
    notice, until the name prompt opens; gives the prompt and its field."""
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
        found = prompt(window)
        if found:
            return found
        notice = sr.open_notice(window)
        if notice:
            sr.answer(window, notice, "Aceptar")
        return None

    return sr.wait_for("the name prompt", prompted)


def play_to_the_name_prompt(program, code):
    """The program's application and main window, and the open name prompt after a win."""
    app = sr.wait_for("the program on the accessibility bus", program.application)
    window = sr.MainWindow(app)
    for cells in sr.FLEET.values():
        sr.press(window.own(*cells[0]))
        sr.wait_for("the ship to show", lambda c=cells: sr.text_of(window.own(*c[0])))
    horizontal = window.node("Horizontal", pyatspi.ROLE_CHECK_BOX)
    sr.wait_for("the battle to start", lambda: not sr.is_sensitive(horizontal))
    ships = reveal(window, app, code)
    return app, window, sink(window, ships)


def give_name(prompted, name):
    """Types the name into the prompt and presses Aceptar; gives the time of the press."""
    dialog, field = prompted
    field.queryEditableText().setTextContents(name)
    buttons = {n.name: n for n in sr.walk(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    pressed = time.monotonic()
    sr.press(buttons["Aceptar"])
    return pressed


def refusal_notice(program, window, reason):
    """Waits for the notice that the name was not kept, for reason; fails at once should the
    program end instead."""
    text = REFUSED + reason

    def refusal():
        if program.process.poll() is not None:
            raise sr.Failure("the program ended with status %d at the save"
                             % program.process.returncode)
        return sr.open_notice(window, text)

    notice = sr.wait_for("the notice %r" % text, refusal)
    sr.check(True, "the notice reads %r" % text)
    return notice


def still_running(program, app):
    sr.check(program.process.poll() is None, "the program still runs")
    sr.check(sr.MainWindow._main_window(app) is not None, "its main window is still there")


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def run(binary, launcher, folder, body, wrapper=()):
    """Starts the accessibility bus and the program in folder and runs body(program); gives the
    test's exit status. On a failure the program's output is printed once it has ended, so
    whatever it wrote last (a sanitizer's report, say) is there too."""
    launcher_process, launcher_log = sr.start_bus_launcher(launcher, folder)
    program = sr.Program(binary, folder, wrapper=wrapper)
    failed = None
    try:
        body(program)
    except sr.Failure as failure:
        failed = failure
    finally:
        status = program.process.poll()
        program.stop()
        sr.stop_bus_launcher(launcher_process, launcher_log)
    if failed is None:
        return 0
    print("FAIL:", failed)
    print("program exit status:", status if status is not None else "still running")
    print("--- program output ---\n" + program.output())
    return 1
