#!/usr/bin/python3
"""The start-up benchmark's same-content program shows what the game shows: its splash and its
main window, each taken from the screen while it stands there, are the game's pixel for pixel
at scale 1, on a bare X server or under a window manager. Were the game's look to change
without that program, the benchmark would weigh the game against windows it no longer draws.

    samecontent_test.py GAME SAME SHOTS [openbox]

GAME and SAME are bench_startup and bench_same_content, each of which ends by itself 3 s after
its main window is painted; SHOTS receives both programs' screenshots and, where they differ,
a picture of the differing pixels.
"""

import os
import subprocess
import sys
import tempfile
import time

from PIL import ImageChops, ImageGrab

WAIT_SECONDS = 20
# The splash stays 1.5 s; the main window's status line shows its first text a second after
# the window opens, and the programs end 3 s after it is painted.
SPLASH_SETTLE = 0.4
MAIN_SETTLE = 2.0


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure("waited %d s for %s" % (seconds, what))
        time.sleep(0.01)


class Screen:
    """Xvfb on the display number it picks itself, with openbox when asked."""

    def __init__(self, folder, window_manager):
        self.processes = []
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                    "-screen", "0", "1280x1024x24"], pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise Failure("Xvfb gave no display number")
        self.display = ":" + number
        if window_manager:
            ready = os.path.join(folder, "openbox-ready")
            self.start(["openbox", "--sm-disable", "--startup", "touch " + ready],
                       env=self.env())
            wait_for("openbox to manage the screen", lambda: os.path.exists(ready))
        # Off every control, so that none is drawn as hovered.
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=self.env(), check=True)

    def env(self, **extra):
        return dict(os.environ, DISPLAY=self.display, **extra)

    def start(self, command, **options):
        self.processes.append(subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL, **options))

    def shown(self, pid, title=None):
        command = ["xdotool", "search", "--onlyvisible", "--pid", str(pid)]
        if title:
            command += ["--name", title]
        listed = subprocess.run(command, env=self.env(), capture_output=True, text=True)
        return listed.stdout.split()

    def grab(self):
        return ImageGrab.grab(xdisplay=self.display).convert("RGB")

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            process.wait(timeout=10)


def shots(screen, program, folder):
    """The screen while the program's splash stands, and while its main window does."""
    home = tempfile.mkdtemp(dir=folder)
    runtime = tempfile.mkdtemp(dir=folder)
    os.chmod(runtime, 0o700)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
           "DISPLAY": screen.display, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "xcb"}
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("the splash of " + program, lambda: screen.shown(process.pid))
        time.sleep(SPLASH_SETTLE)
        splash = screen.grab()
        wait_for("the main window of " + program,
                 lambda: screen.shown(process.pid, "^Ondamar 1"))
        time.sleep(MAIN_SETTLE)
        main = screen.grab()
        if process.wait(timeout=WAIT_SECONDS) != 0:
            raise Failure("%s ended with %d" % (program, process.returncode))
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return {"splash": splash, "main": main}


def main():
    game, same, out = sys.argv[1:4]
    window_manager = sys.argv[4:] == ["openbox"]
    label = "openbox" if window_manager else "bare"
    os.makedirs(out, exist_ok=True)
    folder = tempfile.mkdtemp()
    screen = Screen(folder, window_manager)
    faults = []
    try:
        game_shots = shots(screen, game, folder)
        same_shots = shots(screen, same, folder)
    finally:
        screen.close()
    for window in ("splash", "main"):
        mine, theirs = game_shots[window], same_shots[window]
        mine.save(os.path.join(out, "%s-%s-game.png" % (label, window)))
        theirs.save(os.path.join(out, "%s-%s-same.png" % (label, window)))
        difference = ImageChops.difference(mine, theirs)
        box = difference.getbbox()
        if box is None:
            print("%s: the same pixels" % window)
            continue
        differing = sum(1 for pixel in difference.getdata() if pixel != (0, 0, 0))
        picture = os.path.join(out, "%s-%s-difference.png" % (label, window))
        difference.point(lambda value: 255 if value else 0).save(picture)
        faults.append("%s: %d pixels differ within %s (see %s)" % (window, differing, box,
                                                                   picture))
    if faults:
        raise Failure("the same-content program no longer draws what the game draws:\n  " +
                      "\n  ".join(faults))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)
