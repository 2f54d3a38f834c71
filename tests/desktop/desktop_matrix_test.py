#!/usr/bin/python3
"""The real program on one of the desktops that players have, as a player meets it: on X11
under a window manager, on native Wayland or on XWayland; under the default, a dark or a
high-contrast scheme; at a scale of 1, 1.25, 1.5 or 2. The splash and then the main window
appear within a few seconds; the fleet is placed and a shot fired (by real clicks on X11, by
the reader bus where no X tool reaches a window); the about window and the hall of fame open.
From a screenshot of each window: every caption is drawn, readable against its ground (4.5:1,
or as faint as the design itself draws it) and not cut by the edge of its place, the lists'
frames are whole, the grids' cells stand at an even pitch. The shell can tie the windows to
the desktop entry (X11's class, Wayland's app id); on X11 the program holds no image-format
plugin; at scale 2 the title picture is drawn from its own 2x render.

Run under a private session bus:
    dbus-run-session -- python3 desktop_matrix_test.py PROGRAM BUS_LAUNCHER RESOURCES \\
        SHOTS DESKTOP SCHEME SCALE
with DESKTOP x11, wayland or xwayland, SCHEME default, dark or contrast. The program runs from
a copy in a temporary folder, beside a hall of fame of its own; SHOTS receives the screenshots.
"""

import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "accessibility"))

import pyatspi  # noqa: E402
from PIL import Image, ImageChops  # noqa: E402

import desktops  # noqa: E402
import looks  # noqa: E402
import screenreader_test as reader  # noqa: E402

APPEAR_SECONDS = 10
SETTLE_SECONDS = 10
MAIN_TITLE = re.compile(r"^Ondamar 1\.")
FLEET = {size: (2 * (size - 1), 0) for size in range(1, 6)}
TARGET = (3, 7)
RECORDS = 14  # more than the lists show at once

SCHEMES = {
    "default": {},
    "dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
    "contrast": {"QT_QPA_PLATFORMTHEME": "kde", "KDE_SESSION_VERSION": "5"},
}
# What might choose a scheme or a scale other than the one under test.
FOREIGN = ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "XDG_CURRENT_DESKTOP",
           "KDE_SESSION_VERSION", "KDE_FULL_SESSION", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
           "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "DESKTOP_SESSION", "WAYLAND_DISPLAY",
           "DISPLAY", "XDG_RUNTIME_DIR")

# Labels whose readers' name is not their caption: the coordinates show their digit, the
# notices of the splash and of the about window show nothing.
DIGIT_NAME = re.compile(r"^(?:Columna|Fila) (\d)$")
EMPTY_CAPTIONS = {"Aviso", "Advertencia"}
TEXT_ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
              pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LIST_ITEM}
# What a window draws itself, as readers find it: its captions, pictures and lines.
DRAWN_ROLES = TEXT_ROLES | {pyatspi.ROLE_IMAGE, pyatspi.ROLE_FRAME, pyatspi.ROLE_LIST,
                            pyatspi.ROLE_SCROLL_BAR}
CELL_NAME = re.compile(r"^(Mis|Tus) barcos, fila (\d), columna (\d)$")

check = reader.check
Failure = reader.Failure


class Program(reader.Program):
    """The program from a copy in a folder of its own, with a hall of fame of RECORDS wins,
    in the desktop's session and the scheme's settings."""

    def __init__(self, binary, folder, desktop, scheme):  # pylint: disable=super-init-not-called
        self.folder = folder
        copy = os.path.join(folder, "ondamar")
        shutil.copy(binary, copy)
        with open(os.path.join(folder, "fame.txt"), "w", encoding="cp1252", newline="") as fame:
            for i in range(RECORDS):
                fame.write('"Jugador %d"," %d"\r\n' % (i + 1, 20 + i))
        home = os.path.join(folder, "home")
        config = os.path.join(home, ".config")
        os.makedirs(config)
        if scheme == "contrast":
            shutil.copy(os.path.join(HERE, "high-contrast", "kdeglobals"), config)
        env = {key: value for key, value in os.environ.items() if key not in FOREIGN}
        env.update(desktop.program_env())
        env.update(SCHEMES[scheme])
        env.update(HOME=home, XDG_CONFIG_HOME=config, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.log = open(os.path.join(folder, "ondamar.log"), "w")
        self.started = time.monotonic()
        self.process = subprocess.Popen([copy], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self):
        reader.end_process(self.process)
        self.log.close()

    def application(self):
        if self.process.poll() is not None:
            raise Failure("the program ended with %d" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            # GTK's own bridge, which the GTK theme brings in, registers the process too.
            if app is not None and app.get_process_id() == self.process.pid and \
                    app.get_toolkit_name() == "Qt":
                return app
        return None

    def image_plugins(self):
        with open("/proc/%d/maps" % self.process.pid) as maps:
            return sorted({line.split()[-1] for line in maps if "/imageformats/" in line})


def windows(app, title):
    """The program's windows on screen whose title is title, or matches it."""
    matches = title.match if hasattr(title, "match") else title.__eq__
    found = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and matches(window.name or "") and \
                window.getState().contains(pyatspi.STATE_SHOWING):
            found.append(window)
    return found


def wait_for_window(app, title):
    return reader.wait_for("the window %r" % getattr(title, "pattern", title),
                           lambda: (windows(app, title) or [None])[0])


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def ancestors(node):
    found = []
    while True:
        node = node.parent
        if node is None or node.getRole() == pyatspi.ROLE_APPLICATION:
            return found
        found.append(node)


def intersect(box, other):
    return (max(box[0], other[0]), max(box[1], other[1]), min(box[2], other[2]),
            min(box[3], other[3]))


def clip(box, others):
    """The part of a control's box that it draws itself: within the window (the first of the
    others), and off any other control that overlaps an edge of it (a grid's edge over the
    row numbers)."""
    box = intersect(box, others[0])
    for other in others[1:]:
        left, top, right, bottom = box
        if other[0] >= right or other[2] <= left or other[1] >= bottom or other[3] <= top:
            continue
        cuts = {0: other[2] - left, 2: right - other[0], 1: other[3] - top, 3: bottom - other[1]}
        side = min(cuts, key=cuts.get)
        trimmed = list(box)
        trimmed[side] = other[side + 2] if side < 2 else other[side - 2]
        box = tuple(trimmed)
    return box


def faint_by_design(node):
    """The ground and text colours of a caption that the design draws below 4.5:1 under the
    standard scheme, which may stay as faint: the red coordinates on the blue window, and a
    water mark in the cells' black text on the blue."""
    name = node.name or ""
    if DIGIT_NAME.match(name):
        return ((0, 0, 255), (255, 0, 0))
    if CELL_NAME.match(name) and caption_of(node).strip() == ".":
        return ((0, 0, 255), (0, 0, 0))
    return None


def caption_of(node):
    text = reader.text_of(node)
    if text is not None:
        return text
    name = node.name or ""
    digit = DIGIT_NAME.match(name)
    if digit:
        return digit.group(1)
    return "" if name in EMPTY_CAPTIONS else name


class Session:
    """The player at one desktop: acts on the program's controls and looks at its windows."""

    def __init__(self, desktop, program, app, shots, label):
        self.desktop = desktop
        self.program = program
        self.app = app
        self.shots = shots
        self.label = label
        self.problems = []

    def activate(self, node):
        """A click where a mouse reaches the window; the reader's press elsewhere."""
        if self.desktop.clicks:
            left, top, right, bottom = self.desktop.device(extents(node))
            self.desktop.click((left + right) // 2, (top + bottom) // 2)
        else:
            reader.press(node)

    def settled_screenshot(self, window, title):
        """A screenshot once two in a row show the window's content alike."""
        deadline = time.monotonic() + SETTLE_SECONDS
        previous = None
        while True:
            try:
                origin = self.desktop.origin(title, extents(window))
            except desktops.Failure:
                # Readers may know of the window before the compositor shows it.
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
                continue
            shot = self.desktop.screenshot()
            if previous is not None and previous[0] == origin and \
                    previous[1].tobytes() == shot.tobytes():
                return shot, origin
            if time.monotonic() > deadline:
                raise Failure("the window %r did not settle within %d s" % (title,
                                                                         SETTLE_SECONDS))
            previous = (origin, shot)
            time.sleep(0.2)

    def look(self, window, title, name):
        """Every caption of the window on its screenshot."""
        reader.pump()
        shot, origin = self.settled_screenshot(window, title)
        shot.save(os.path.join(self.shots, "%s-%s.png" % (self.label, name)))
        left, top, right, bottom = self.desktop.device(extents(window), origin)
        frame = (left, top, right, bottom)
        check(0 <= left and 0 <= top and right <= shot.width and bottom <= shot.height,
              "the window %r lies on the screen at %s" % (title, frame))
        # Inside its edge, which a fractional scale may move by a pixel.
        frame = (left + 1, top + 1, right - 1, bottom - 1)
        shown = [node for node in reader.walk(window)
                 if node.getRole() in DRAWN_ROLES and
                 node.getState().contains(pyatspi.STATE_SHOWING)]
        boxes = {id(node): self.desktop.device(extents(node), origin) for node in shown}
        read = 0
        for node in shown:
            if node.getRole() not in TEXT_ROLES or not caption_of(node).strip():
                continue
            holders = {id(holder) for holder in ancestors(node)}
            others = [box for key, box in boxes.items() if key != id(node) and key not in holders]
            box = clip(self.inner_box(node, origin), [frame] + others)
            if node.getRole() == pyatspi.ROLE_LIST_ITEM:
                # Inside the list's frame, where its rows scroll.
                inset = round(2 * self.desktop.scale)
                left, top, right, bottom = self.desktop.device(extents(node.parent), origin)
                row = box
                box = intersect(box, (left + inset, top + inset, right - inset, bottom - inset))
                if 2 * (box[3] - box[1]) < row[3] - row[1]:
                    continue  # scrolled out of sight
            if box[2] <= box[0] or box[3] <= box[1]:
                continue
            read += 1
            self.look_at_caption(node, looks.Caption(looks.Region(shot, box)), title)
        print("ok: %d captions of %r looked at" % (read, title))
        return shot, origin

    def look_at_caption(self, node, caption, title):
        where = "%s %r in %s" % (node.getRoleName(), caption_of(node), title)
        if not caption.drawn():
            self.problems.append("%s is not drawn (%s)" % (where, caption.describe()))
            return
        # A control the player cannot use greys its text, as every desktop does.
        if reader.is_sensitive(node) and not caption.readable(faint_by_design(node)):
            self.problems.append("%s is not readable: %s" % (where, caption.describe()))
        if caption.cut():
            self.problems.append("%s does not fit: %s" % (where, caption.cut()))

    def inner_box(self, node, origin):
        """Where a control's caption is drawn: inside a button's or cell's edge, right of a
        check box's or an option's mark."""
        x, y, width, height = extents(node)
        role = node.getRole()
        if role == pyatspi.ROLE_PUSH_BUTTON:
            inset = 2 if CELL_NAME.match(node.name or "") else 4
            x, y, width, height = x + inset, y + inset, width - 2 * inset, height - 2 * inset
        elif role in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON):
            x, width = x + 18, width - 18
        left, top, right, bottom = self.desktop.device((x, y, width, height), origin)
        if self.desktop.scale != int(self.desktop.scale):
            # Readers give whole logical pixels: at a fractional scale the box may reach a
            # pixel into what stands around it.
            return (left + 1, top + 1, right - 1, bottom - 1)
        return (left, top, right, bottom)

    def look_at_grids(self, shot, origin, main):
        for grid in ("Mis", "Tus"):
            cells = {(row, column): main.cells[(grid, row, column)]
                     for row in range(10) for column in range(10)}

            def unmarked(cell):
                return not (reader.text_of(cell) or "").strip() and \
                    cell.description not in ("Agua", "Tocado")

            row = next(r for r in range(10) if all(unmarked(cells[(r, c)]) for c in range(10)))
            column = next(c for c in range(10)
                          if all(unmarked(cells[(r, c)]) for r in range(10)))
            first = self.desktop.device(extents(cells[(row, 0)]), origin)
            last = self.desktop.device(extents(cells[(row, 9)]), origin)
            y = first[1] + 3 * (first[3] - first[1]) // 4
            across = [shot.getpixel((x, y)) for x in range(first[0], last[2])]
            top = self.desktop.device(extents(cells[(0, column)]), origin)
            bottom = self.desktop.device(extents(cells[(9, column)]), origin)
            x = top[0] + 3 * (top[2] - top[0]) // 4
            down = [shot.getpixel((x, y)) for y in range(top[1], bottom[3])]
            ground = shot.getpixel((first[0] - round(3 * self.desktop.scale), y))
            for line, what in ((across, "row %d" % row), (down, "column %d" % column)):
                fault = looks.grid_faults(line, 10, ground)
                if fault:
                    self.problems.append("%s barcos, %s: %s" % (grid, what, fault))
            print("ok: the cells of %s barcos looked at along row %d and column %d"
                  % (grid, row, column))


def start_game(session, main):
    """The fleet placed by clicks or presses on the player's grid, then one shot, and the
    computer's answer, every notice closed by its button."""
    for size, (row, column) in FLEET.items():
        session.activate(main.own(row, column))
        reader.wait_for("the ship of size %d" % size,
                        lambda: all(reader.text_of(main.own(row, column + i)) == " %d" % size
                                    for i in range(size)))
    status = main.node("Estado", pyatspi.ROLE_LABEL)
    horizontal = main.node("Horizontal", pyatspi.ROLE_CHECK_BOX)
    reader.wait_for("the battle", lambda: reader.text_of(status) == "Tu turno" and
                    not reader.is_sensitive(horizontal))
    check(True, "the fleet is placed and the battle starts")
    cell = main.enemy(*TARGET)
    session.activate(cell)
    seen = []

    def turn_over():
        notice = reader.open_notice(main)
        if notice:
            texts = notice[1]
            session.activate(notice[2]["Aceptar"])
            # The next notice may follow at once: this one has closed when its text is gone.
            reader.wait_for("the notice %r to close" % texts,
                            lambda: all(other[1] != texts for other in main.notices()))
            return None
        text = reader.text_of(status)
        if not seen or seen[-1] != text:
            seen.append(text)
        return "Mi turno" in seen and text == "Tu turno" and reader.text_of(cell).strip()

    reader.wait_for("the shot and the computer's answer", turn_over)
    check(True, "the shot at %d,%d reads %r, and the turn came back" %
          (TARGET[0], TARGET[1], reader.text_of(cell)))


def open_by_menu(session, main, item, title):
    menu = next(node for node in reader.walk(main.window)
                if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == item)
    reader.press(menu)
    return wait_for_window(session.app, title)


def desktop_entry(resources):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    names = [name for name in os.listdir(resources) if name.endswith(".desktop")]
    check(len(names) == 1, "the desktop entry is %s" % names)
    entry.read(os.path.join(resources, names[0]), encoding="utf-8")
    return names[0][:-len(".desktop")], entry["Desktop Entry"]


def check_the_shell_finds_the_entry(desktop, program, resources):
    app_id, entry = desktop_entry(resources)
    if isinstance(desktop, desktops.X11Desktop):
        classes = desktop.window_classes()
        check(("--class", entry.get("StartupWMClass", "")) in classes,
              "X11 gives the windows the class %r that the desktop entry names"
              % entry.get("StartupWMClass"))
        check(program.image_plugins() == [], "the program holds no image-format plugin (%s)"
              % program.image_plugins())
    elif not desktop.xwayland:
        ids = {view["app_id"] for view in desktop.views() if MAIN_TITLE.match(view["title"])}
        check(ids == {app_id}, "the main window's app id %s is the desktop entry's %r"
              % (ids, app_id))


def check_crisp_title_picture(session, shot, origin, main, resources):
    """At a scale of 2 the title picture is its own 2x render, pixel for pixel where it shows:
    within its box, and outside the version label laid over it."""
    found = {node.getRole(): node for node in reader.walk(main.window)
             if node.name in ("Título de Ondamar", "Versión 1.8")}
    left, top, right, bottom = session.desktop.device(extents(found[pyatspi.ROLE_IMAGE]), origin)
    version = session.desktop.device(extents(found[pyatspi.ROLE_LABEL]), origin)
    with Image.open(os.path.join(resources, "hidpi", "title.gif@2x.png")) as render:
        shown = render.convert("RGB").crop((0, 0, right - left - 2, bottom - top - 2))
    # The label's place, a little wider, is left out of both.
    hidden = (version[0] - left - 2, version[1] - top - 2, version[2] - left + 2,
              version[3] - top + 2)
    shown.paste((0, 0, 0), hidden)
    size = shown.width * shown.height - (hidden[2] - hidden[0]) * (hidden[3] - hidden[1])
    best = 0.0
    for dy in range(-3, 4):
        for dx in range(-3, 4):
            drawn = shot.crop((left + dx, top + dy, left + dx + shown.width,
                               top + dy + shown.height))
            drawn.paste((0, 0, 0), hidden)
            same = ImageChops.difference(drawn, shown).convert("L").histogram()[0]
            best = max(best, (same - (shown.width * shown.height - size)) / size)
    check(best > 0.97, "the title picture is drawn from its 2x render (%.1f %% of its pixels)"
          % (100 * best))


def play(desktop, program, resources, shots, label, scale):
    pid = program.process.pid
    app = reader.wait_for("the program on the reader bus", program.application)
    wait_for_window(app, "Ondamar")
    reader.wait_for("the splash on the screen", lambda: desktop.on_screen(pid))
    splash_at = time.monotonic() - program.started
    check(splash_at < APPEAR_SECONDS, "the splash appeared %.1f s after the start" % splash_at)
    main = reader.MainWindow(app)
    main.window = main._main_window(app)
    reader.wait_for("the main window on the screen",
                    lambda: desktop.on_screen(pid, main.window.name))
    main_at = time.monotonic() - program.started
    check(main_at - splash_at < APPEAR_SECONDS and not windows(app, "Ondamar"),
          "the main window appeared %.1f s after the start, the splash gone" % main_at)

    session = Session(desktop, program, app, shots, label)
    start_game(session, main)
    shot, origin = session.look(main.window, main.window.name, "main")
    session.look_at_grids(shot, origin, main)
    if scale == 2:
        check_crisp_title_picture(session, shot, origin, main, resources)
    check_the_shell_finds_the_entry(desktop, program, resources)

    about = open_by_menu(session, main, "Acerca del Autor", "Acerca del autor")
    session.look(about, "Acerca del autor", "about")
    ok = next(node for node in reader.walk(about)
              if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Aceptar")
    session.activate(ok)
    reader.wait_for("the about window to close", lambda: not windows(app, "Acerca del autor"))

    fame = open_by_menu(session, main, "Salón de la fama", "Salón de la fama")
    shot, origin = session.look(fame, "Salón de la fama", "fame")
    lists = [node for node in reader.walk(fame) if node.getRole() == pyatspi.ROLE_LIST]
    check(len(lists) == 2, "the hall of fame shows two lists")
    for node in lists:
        rows = [child for child in reader.walk(node) if child.getRole() == pyatspi.ROLE_LIST_ITEM]
        broken = looks.frame_gaps(shot, desktop.device(extents(node), origin))
        if broken:
            session.problems.append("the list %r has lost its %s frame line" %
                                    (node.name, " and ".join(broken)))
        check(len(rows) == RECORDS, "the list %r holds the %d records" % (node.name, RECORDS))
    return session.problems


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    binary, launcher, resources, shots, kind, scheme, scale_text = sys.argv[1:]
    scale = float(scale_text)
    scale = int(scale) if scale.is_integer() else scale
    label = "%s-%s-%s" % (kind, scheme, scale_text)
    os.makedirs(shots, exist_ok=True)
    begun = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="ondamar-desktop-") as folder:
        desktop = None
        program = None
        launcher_process = launcher_log = None
        try:
            launcher_process, launcher_log = reader.start_bus_launcher(launcher, folder)
            desktop = desktops.make(kind, folder, scale, os.path.join(HERE, "weston.ini"))
            print("on %s, scheme %s, scale %s" % (desktop.name, scheme, scale_text))
            os.mkdir(os.path.join(folder, "program"))
            program = Program(binary, os.path.join(folder, "program"), desktop, scheme)
            problems = play(desktop, program, resources, shots, label, scale)
            for problem in problems:
                print("FAIL:", problem)
            print("took %.1f s" % (time.monotonic() - begun))
            return 1 if problems else 0
        except (Failure, StopIteration) as failure:
            print("FAIL:", failure or "a control was not found")
            return 1
        finally:
            if program is not None:
                program.stop()
                with open(os.path.join(program.folder, "ondamar.log")) as log:
                    output = log.read()
                if output.strip():
                    print("--- program output ---\n" + output[-3000:])
            if desktop is not None:
                desktop.close()
            if launcher_process is not None:
                reader.stop_bus_launcher(launcher_process, launcher_log)


if __name__ == "__main__":
    sys.exit(main())
