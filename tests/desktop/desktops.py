"""The desktops of the matrix, each started on its own and ended with everything it started:
a virtual X server under openbox, and weston's headless compositor (pixman) with or without
XWayland. Each says how the program reaches it, takes a screenshot in device pixels, and tells
where a window's content lies in it."""

import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageGrab

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
import screenreader_test as reader  # noqa: E402

Failure = reader.Failure
wait_for = reader.wait_for


class Desktop:
    """What every desktop shares: its folder, its processes, its scale."""

    def __init__(self, folder, scale):
        self.folder = folder
        self.scale = scale
        self.processes = []
        self.runtime = os.path.join(folder, "runtime")
        os.mkdir(self.runtime, 0o700)

    def start(self, name, command, env=None, **options):
        log = open(os.path.join(self.folder, name + ".log"), "w")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, env=env, **options)
        self.processes.append((process, log))
        return process

    def close(self):
        # Each server ends as the reader bus's launcher does.
        for process, log in reversed(self.processes):
            reader.stop_bus_launcher(process, log)

    def device(self, rect, origin=(0, 0)):
        """A rectangle in the program's logical pixels, as readers get it, in the screenshot's
        device pixels: the window's origin is in device pixels already."""
        x, y, width, height = rect
        left = origin[0] + round(x * self.scale)
        top = origin[1] + round(y * self.scale)
        return (left, top, origin[0] + round((x + width) * self.scale),
                origin[1] + round((y + height) * self.scale))


class X11Desktop(Desktop):
    """Xvfb, on the display number it picks itself, with openbox managing the windows. The
    program's scale is Qt's own factor, as a desktop's scaling setting gives it."""

    name = "X11 (openbox)"
    clicks = True  # xdotool reaches the windows as a mouse does

    def __init__(self, folder, scale, size):
        super().__init__(folder, scale)
        read_end, write_end = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                            "-screen", "0", "%dx%dx24" % size], pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise Failure("Xvfb gave no display number")
        self.display = ":" + number
        ready = os.path.join(folder, "openbox-ready")
        self.start("openbox", ["openbox", "--sm-disable", "--startup", "touch " + ready],
                   env=dict(os.environ, DISPLAY=self.display))
        wait_for("openbox to manage the screen", lambda: os.path.exists(ready))

    def program_env(self):
        env = {"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": self.runtime}
        if self.scale != 1:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        return env

    def screenshot(self):
        return ImageGrab.grab(xdisplay=self.display).convert("RGB")

    def origin(self, title, window):
        # Readers give places on the screen itself.
        return (0, 0)

    def on_screen(self, pid, title=None):
        """Whether a window of the process (with that title) is mapped on the screen."""
        command = ["xdotool", "search", "--onlyvisible", "--pid", str(pid)]
        if title is not None:
            command += ["--name", "^%s$" % re.escape(title)]
        listed = subprocess.run(command, env=dict(os.environ, DISPLAY=self.display),
                                capture_output=True, text=True)
        return bool(listed.stdout.split())

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=dict(os.environ, DISPLAY=self.display), check=True)

    def window_classes(self):
        """The WM_CLASS instance and class names of the program's windows, as X11 has them."""
        env = dict(os.environ, DISPLAY=self.display)
        found = set()
        for option, name in (("--classname", "ondamar"), ("--class", "Ondamar")):
            listed = subprocess.run(["xdotool", "search", option, "^%s$" % name], env=env,
                                    capture_output=True, text=True)
            if listed.stdout.split():
                found.add((option, name))
        return found


class WestonDesktop(Desktop):
    """weston's headless compositor with its desktop shell and the pixman renderer, on a
    socket of its own. Its screenshots come from weston-screenshooter, which weston allows
    only with --debug; the same debug protocol tells where each window lies."""

    clicks = False  # nothing reaches a Wayland window but the compositor and the reader bus

    def __init__(self, folder, scale, size, config, xwayland=False):
        super().__init__(folder, scale)
        self.xwayland = xwayland
        self.name = "XWayland (weston)" if xwayland else "Wayland (weston)"
        # Wayland scales by whole factors; the program under XWayland scales itself, as a Qt
        # program on X11 does.
        self.output_scale = 1 if xwayland else int(scale)
        self.socket = "ondamar-%d" % os.getpid()
        command = ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                   "--socket=" + self.socket, "--config=" + config, "--idle-time=0",
                   "--width=%d" % size[0], "--height=%d" % size[1],
                   "--scale=%d" % self.output_scale]
        if xwayland:
            command.append("--xwayland")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        for variable in ("WAYLAND_DISPLAY", "DISPLAY", "WAYLAND_SOCKET"):
            env.pop(variable, None)
        self.start("weston", command, env=env)
        self.env = dict(env, WAYLAND_DISPLAY=self.socket)
        wait_for("weston's socket",
                   lambda: os.path.exists(os.path.join(self.runtime, self.socket)))
        wait_for("weston's shell", lambda: "launching '" in self.log()
                   and self._scene().count("View ") >= 2)
        if xwayland:
            match = wait_for("XWayland's display",
                               lambda: re.search(r"xserver listening on display (:\d+)",
                                                 self.log()))
            self.display = match.group(1)

    def log(self):
        with open(os.path.join(self.folder, "weston.log")) as log:
            return log.read()

    def program_env(self):
        env = {"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.socket}
        if self.xwayland:
            env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
            if self.scale != 1:
                env["QT_SCALE_FACTOR"] = str(self.scale)
        else:
            env["QT_QPA_PLATFORM"] = "wayland"
        return env

    def _scene(self):
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.env,
                                capture_output=True, text=True, timeout=10)
        return result.stdout

    def views(self):
        """The windows on screen: title, app id (Wayland's own), and the corner and size of
        what they show as opaque, in the compositor's logical pixels."""
        found = []
        for block in self._scene().split("View ")[1:]:
            title = re.search(r"top-level window '([^']*)'(?: of ([^\s,]+))?", block)
            opaque = re.search(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]",
                               block)
            if not title or not opaque:
                continue
            left, top, right, bottom = (int(opaque.group(i)) for i in range(1, 5))
            found.append({"title": title.group(1), "app_id": title.group(2),
                          "opaque": (left, top, right - left, bottom - top)})
        return found

    def on_screen(self, pid, title=None):
        """Whether the compositor shows a window (with that title): the program is its only
        client with windows."""
        return any(title is None or view["title"] == title for view in self.views())

    def screenshot(self):
        with tempfile.TemporaryDirectory(dir=self.folder) as folder:
            subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env, check=True,
                           timeout=20, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            shots = [name for name in os.listdir(folder) if name.endswith(".png")]
            if len(shots) != 1:
                raise Failure("weston-screenshooter wrote %r" % shots)
            with Image.open(os.path.join(folder, shots[0])) as shot:
                return shot.convert("RGB")

    def origin(self, title, window):
        """What to add to a place that readers give, at the program's scale, to find it in
        the screenshot. Wayland gives a window no place of its own, so readers give places
        inside it; XWayland's are the X server's, which knows nothing of where the compositor
        shows the window. The compositor knows: the window's content is what it shows as
        opaque, less the border that XWayland's frames add around it."""
        for view in self.views():
            if view["title"] != title:
                continue
            left, top, width, height = (value * self.output_scale for value in view["opaque"])
            x, y, right, bottom = self.device(window)
            inset_x = (width - (right - x)) // 2
            inset_y = (height - (bottom - y)) // 2
            return (left + inset_x - x, top + inset_y - y)
        raise Failure("weston shows no window %r" % title)


def make(kind, folder, scale, config):
    """A desktop of that kind with room for the main window and its frame at that scale."""
    if kind == "wayland":
        # The compositor's output is given in its logical pixels, which it scales itself.
        return WestonDesktop(folder, scale, (1024, 768), config)
    size = (1600, 1400) if scale > 1.25 else (1280, 1024)
    if kind == "x11":
        return X11Desktop(folder, scale, size)
    if kind == "xwayland":
        return WestonDesktop(folder, scale, size, config, xwayland=True)
    raise Failure("no desktop %r" % kind)
