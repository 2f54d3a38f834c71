#!/usr/bin/python3
"""A blind player's screen reader follows a game of the real program over the desktop's
accessibility bus: it places the fleet by the cells' actions and reads the placed cells back,
reads the turn off the status line, fires one shot and reads the shot and the water or hit,
closes the notices by their buttons, and hears of each change once.

Run under a private session bus and a virtual X server:
    dbus-run-session -- xvfb-run -a python3 screenreader_test.py PROGRAM BUS_LAUNCHER
It reads the program through pyatspi alone, as readers on Linux do. Every wait is bounded, and
the program runs from a copy in a temporary folder, where its hall-of-fame file lands.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import Gio, GLib

WAIT_SECONDS = 30

# Sizes 1 to 5, taken as offered, lying horizontally from column 0 of rows 0, 2, 4, 6 and 8.
FLEET = {size: [(2 * (size - 1), column) for column in range(size)] for size in range(1, 6)}
TARGET = (3, 7)
CELL_NAME = re.compile(r"^(Mis|Tus) barcos, fila (\d), columna (\d)$")


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe):
    """The first true answer of probe, pumping the bus's events meanwhile; fails past the
    bound rather than hang."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        pump()
        try:
            answer = probe()
        except GLib.GError:
            answer = None  # an object went away while being read: look again
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure("waited %d s for %s" % (WAIT_SECONDS, what))
        time.sleep(0.05)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def text_of(node):
    """What a reader reads as the node's text, or None when it offers no text."""
    if "Text" not in node.get_interfaces():
        return None
    return node.queryText().getText(0, -1)


def press(node, action="Press"):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, "%r offers %s (it offers %s)" % (node.name, action, names))
    actions.doAction(names.index(action))


def is_sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


class Events:
    """The text and description changes the program sends, as a reader gets them."""

    KINDS = ("object:text-changed", "object:property-change:accessible-description")

    def __init__(self):
        self.seen = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self._record, kind)

    def _record(self, event):
        try:
            source = event.source.name
        except GLib.GError:
            source = None
        data = event.any_data if isinstance(event.any_data, str) else None
        self.seen.append((event.type, source, data))

    def mark(self):
        return len(self.seen)

    def inserts(self, source, since=0):
        return [data for kind, name, data in self.seen[since:]
                if kind == "object:text-changed:insert" and name == source]

    def count(self, kind, source, since=0):
        return sum(1 for k, name, _ in self.seen[since:] if k == kind and name == source)


class Program:
    """The program started from a copy in a temporary folder, with Qt's bridge on. Its output
    goes through a pipe, which no limit on file sizes cuts short, into output()."""

    def __init__(self, binary, folder, wrapper=()):
        self.folder = folder
        copy = os.path.join(folder, "ondamar")
        shutil.copy(binary, copy)
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=runtime, HOME=folder)
        self.process = subprocess.Popen(list(wrapper) + [copy], cwd=folder, env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        self._output = []
        # Read as it comes, so a full pipe never holds the program up.
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in iter(self.process.stdout.readline, b""):
            self._output.append(line)

    def output(self):
        return b"".join(self._output).decode(errors="replace")

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def stop(self):
        end_process(self.process)
        self._reader.join(timeout=10)


def end_process(process):
    """Asks the program to end, and makes it end if it does not within 10 s."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_bus_launcher(launcher, folder):
    """The accessibility bus, its launcher owning org.a11y.Bus on the private session bus."""
    log = open(os.path.join(folder, "at-spi-bus-launcher.log"), "w")
    process = subprocess.Popen([launcher, "--launch-immediately"], stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def owned():
        if process.poll() is not None:
            raise Failure("the bus launcher ended at once; see its log")
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    wait_for("the accessibility bus", owned)
    return process, log


def stop_bus_launcher(process, log):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    log.close()


class MainWindow:
    """The main window as a reader finds it: its cells by grid, row and column, its lines."""

    def __init__(self, app):
        window = wait_for("the main window", lambda: self._main_window(app))
        self.app = app
        self.cells = {}
        self.named = {}
        for node in walk(window):
            match = CELL_NAME.match(node.name or "")
            if match:
                self.cells[(match.group(1), int(match.group(2)), int(match.group(3)))] = node
            elif node.name:
                self.named.setdefault((node.name, node.getRole()), node)

    @staticmethod
    def _main_window(app):
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None or not (window.name or "").startswith("Ondamar 1."):
                continue
            # Built, not only shown: its grids are there.
            if sum(1 for node in walk(window) if CELL_NAME.match(node.name or "")) == 200:
                return window
        return None

    def own(self, row, column):
        return self.cells[("Tus", row, column)]

    def enemy(self, row, column):
        return self.cells[("Mis", row, column)]

    def node(self, name, role):
        found = self.named.get((name, role))
        check(found is not None, "the main window has %r" % name)
        return found

    def notices(self):
        """The open notices: alerts or dialogs, each with its texts and its buttons."""
        found = []
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is None or window.getRole() not in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                continue
            nodes = list(walk(window))
            texts = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name]
            buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
            found.append((window, texts, buttons))
        return found


def open_notice(window, text=None):
    """The open notice saying text, or any open notice."""
    for notice in window.notices():
        if text is None or text in notice[1]:
            return notice
    return None


def answer(window, notice, button):
    """Reads an open notice and presses its button once; returns its title once it is gone.
    Once: a button pressed again before its click lands starts its click over."""
    node, texts, buttons = notice
    title = node.name
    print("the notice reads: %s %r, %r, buttons %s" % (node.getRoleName(), title, texts,
                                                      sorted(buttons)))
    check(button in buttons, "the notice %r offers %r" % (texts, button))
    press(buttons[button])
    wait_for("the notice %r to close" % texts,
             lambda: all(other[1] != texts for other in window.notices()))
    return title, buttons


def read_every_cell(window):
    empty = [key for key, cell in window.cells.items() if text_of(cell) == ""]
    check(len(window.cells) == 200 and len(empty) == 200,
          "all 200 cells offer their caption as text, empty before the game")
    print("readable cells: %d of 200" % len(empty))


def check_reset_question(window):
    press(window.node("Reiniciar", pyatspi.ROLE_PUSH_BUTTON))
    question = wait_for("the question", lambda: open_notice(window, "¿Está seguro?"))
    title, buttons = answer(window, question, "No")
    check(title == "Reiniciar partida", "the question reads its title")
    check({"Sí", "No"} <= set(buttons), "the question reads its buttons Sí and No")


def place_fleet(window, events, since):
    for size, cells in FLEET.items():
        press(window.own(*cells[0]))
        expected = " %d" % size
        wait_for("the ship of size %d to show" % size,
                 lambda: all(text_of(window.own(*cell)) == expected for cell in cells))
        check(all(window.own(*cell).name == "Tus barcos, fila %d, columna %d" % cell
                  for cell in cells),
              "the cells of the ship of size %d keep their place as their name" % size)
    print("placed cells read back:", {size: [text_of(window.own(*cell)) for cell in cells]
                                      for size, cells in FLEET.items()})
    placed = {cell: " %d" % size for size, cells in FLEET.items() for cell in cells}
    pump()
    for (grid, row, column), cell in window.cells.items():
        if grid != "Tus":
            continue
        expected = [placed[(row, column)]] if (row, column) in placed else []
        heard = events.inserts(cell.name, since)
        if heard != expected:
            raise Failure("%s: a reader heard %r, not %r" % (cell.name, heard, expected))
    print("ok: each placed cell's caption was heard once, and no other cell's")


def check_status_turn(window, events, since):
    status = window.node("Estado", pyatspi.ROLE_LABEL)
    wait_for("Tu turno on the status line", lambda: text_of(status) == "Tu turno")
    pump()
    heard = events.inserts("Estado", since)
    check(heard and heard[-1] == "Tu turno", "a reader heard Tu turno on the status line")
    check(all(a != b for a, b in zip(heard, heard[1:])),
          "the status line's news come once per change (heard %r)" % heard)
    # The placement timer's next tick sets the computer's fleet and locks "Horizontal".
    horizontal = window.node("Horizontal", pyatspi.ROLE_CHECK_BOX)
    wait_for("the battle to start", lambda: not is_sensitive(horizontal))


def fire_one_shot(window, events):
    since = events.mark()
    message = window.node("Mensajes", pyatspi.ROLE_LABEL)
    cell = window.enemy(*TARGET)
    shot_text = "Tu tiro fue: %d,%d" % TARGET
    press(cell)
    wait_for(shot_text, lambda: text_of(message) == shot_text)
    # A hit opens a notice before the mark shows: a reader closes it by its button.
    heard_notices = []

    def marked():
        notice = open_notice(window)
        if notice:
            heard_notices.extend(notice[1])
            answer(window, notice, "Aceptar")
            return None
        return text_of(cell)

    caption = wait_for("the mark of the shot", marked)
    description = cell.description
    print("the shot reads: %r, %r, notices %r" % (caption, description, heard_notices))
    if caption == ".":
        check(description == "Agua", "a shot in the water reads Agua")
        check(not heard_notices, "a shot in the water opens no notice")
    else:
        check(caption == "X", "a hit reads X")
        check(description == "Tocado", "a hit reads Tocado")
        check("Le diste a mi barco" in heard_notices, "the hit's notice read its text")
    pump()
    check(events.inserts("Mensajes", since)[:1] == [shot_text],
          "a reader heard %r first on the message line" % shot_text)
    check(events.inserts(cell.name, since) == [caption], "a reader heard the mark once")
    check(events.count("object:property-change:accessible-description", cell.name, since) == 1,
          "a reader heard once that the cell's colour changed")
    check(cell.name == "Mis barcos, fila %d, columna %d" % TARGET, "the cell keeps its place")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: screenreader_test.py PROGRAM BUS_LAUNCHER")
    binary, launcher = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="ondamar-screenreader-") as folder:
        launcher_process, launcher_log = start_bus_launcher(launcher, folder)
        # Listening before the program starts, so its bridge sends the events from the start.
        events = Events()
        program = Program(binary, folder)
        try:
            app = wait_for("the program on the accessibility bus", program.application)
            window = MainWindow(app)
            read_every_cell(window)
            check_reset_question(window)
            since = events.mark()
            place_fleet(window, events, since)
            check_status_turn(window, events, since)
            fire_one_shot(window, events)
            check(os.path.exists(os.path.join(folder, "fame.txt")),
                  "the program kept its hall of fame beside its copy")
            return 0
        except Failure as failure:
            print("FAIL:", failure)
            print("--- program output ---\n" + program.output())
            return 1
        finally:
            program.stop()
            stop_bus_launcher(launcher_process, launcher_log)


if __name__ == "__main__":
    sys.exit(main())
