#!/usr/bin/python3
"""A win in the real program when its hall of fame is one that it must not write, or cannot
write now; each time the record is refused with a notice that says why, nothing is written and
the program goes on running:

  lock  another user, who may only read the file, holds its lock for longer than a save waits;
        the notice comes after a bounded wait, during which the program keeps answering;
  link  fame.txt is a link to a private file of another user (the program runs as root);
  fifo  fame.txt has become a named pipe since the program started; nobody reads it, so an
        open that waited for a reader would hang the program.

Run under a private session bus and a virtual X server, as screenreader_test.py:
    dbus-run-session -- xvfb-run -a python3 famerules_test.py PROGRAM BUS_LAUNCHER REVEAL_CODE SCENARIO
The other user is uid 65534, made on the spot by setpriv: no account is needed.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

sys.dont_write_bytecode = True  # the source folder gets no cache of the modules below
import screenreader_test as sr  # noqa: E402  pylint: disable=wrong-import-position
import winning  # noqa: E402  pylint: disable=wrong-import-position

OTHER_USER = 65534
RECORDS = b'"Bea"," 40"\r\n"Luis"," 7"\r\n'
# A save gives up after about two seconds; the notice may come a little later on a busy
# machine, never anywhere near the other program's letting go.
WAIT_BOUND = 6.0
HOLD_SECONDS = 60
# Longest a reader may wait for one answer while the save waits. A program that froze would
# leave it unanswered: the reader's library gives up after 0.8 s.
ANSWER_BOUND = 0.5

# Opens the file for reading only, takes the lock that every copy of the game takes, says so,
# and keeps it until its input closes or HOLD_SECONDS pass.
HOLDER = """
import fcntl, os, select, sys
fd = os.open(sys.argv[1], os.O_RDONLY)
fcntl.flock(fd, fcntl.LOCK_EX)
print("locked", flush=True)
select.select([sys.stdin], [], [], float(sys.argv[2]))
"""


def as_other_user(command):
    return ["setpriv", "--reuid=%d" % OTHER_USER, "--regid=%d" % OTHER_USER,
            "--clear-groups", "--"] + command


def lock(program, folder, code):
    fame = os.path.join(folder, "fame.txt")
    app, window, prompted = winning.play_to_the_name_prompt(program, code)
    holder = subprocess.Popen(
        as_other_user([sys.executable, "-I", "-c", HOLDER, fame, str(HOLD_SECONDS)]),
        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    try:
        sr.check(holder.stdout.readline().strip() == b"locked",
                 "another user holds the lock of the hall of fame")
        status = window.node("Estado", pyatspi.ROLE_LABEL)
        pressed = winning.give_name(prompted, "Ana")
        reason = "el archivo está en uso por otro programa"
        answers = []
        unanswered = 0
        deadline = pressed + WAIT_BOUND
        notice = None
        while notice is None and time.monotonic() < deadline:
            asked = time.monotonic()
            try:
                sr.text_of(status)
                answers.append(time.monotonic() - asked)
            except GLib.GError:
                unanswered += 1  # the reader's library gave up waiting for the answer
            try:
                notice = sr.open_notice(window, winning.REFUSED + reason)
            except GLib.GError:
                unanswered += 1
            time.sleep(0.05)
        waited = time.monotonic() - pressed
        print("the notice came %.2f s after the name; %d answers while waiting, the slowest "
              "%.3f s; %d questions unanswered"
              % (waited, len(answers), max(answers, default=0), unanswered))
        sr.check(notice is not None, "the notice %r came within %.0f s" % (reason, WAIT_BOUND))
        sr.check(holder.poll() is None, "the other user still held the lock")
        sr.check(unanswered == 0 and len(answers) >= 10 and max(answers) < ANSWER_BOUND,
                 "the program kept answering while it waited")
        sr.answer(window, notice, "Aceptar")
    finally:
        holder.stdin.close()
        holder.wait(timeout=10)
    winning.still_running(program, app)
    sr.check(winning.read_bytes(fame) == RECORDS, "the hall of fame is as it was")


def link(program, folder, code):
    private = os.path.join(folder, "other", "private.txt")
    app, window, prompted = winning.play_to_the_name_prompt(program, code)
    winning.give_name(prompted, "Ana")
    refused = winning.refusal_notice(program, window,
                                     "fame.txt es un enlace a un archivo de otro usuario")
    sr.answer(window, refused, "Aceptar")
    winning.still_running(program, app)
    sr.check(winning.read_bytes(private) == RECORDS, "the other user's file is as it was")
    sr.check(os.path.islink(os.path.join(folder, "fame.txt")), "the link is still a link")


def fifo(program, folder, code):
    fame = os.path.join(folder, "fame.txt")
    app, window, prompted = winning.play_to_the_name_prompt(program, code)
    os.remove(fame)
    os.mkfifo(fame, 0o644)
    winning.give_name(prompted, "Ana")
    refused = winning.refusal_notice(program, window,
                                     "fame.txt es una tubería con nombre, no un archivo")
    sr.answer(window, refused, "Aceptar")
    winning.still_running(program, app)


def prepare(scenario, folder):
    """The program's folder as the scenario starts it: the other user may reach it."""
    os.chmod(folder, 0o755)
    fame = os.path.join(folder, "fame.txt")
    if scenario == "link":
        other = os.path.join(folder, "other")
        os.mkdir(other, 0o700)
        private = os.path.join(other, "private.txt")
        with open(private, "wb") as file:
            file.write(RECORDS)
        os.chmod(private, 0o600)
        os.chown(private, OTHER_USER, OTHER_USER)
        os.chown(other, OTHER_USER, OTHER_USER)
        os.symlink(private, fame)
    else:
        with open(fame, "wb") as file:
            file.write(RECORDS)
        os.chmod(fame, 0o644)


SCENARIOS = {"lock": lock, "link": link, "fifo": fifo}


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in SCENARIOS:
        sys.exit("usage: famerules_test.py PROGRAM BUS_LAUNCHER REVEAL_CODE %s"
                 % "|".join(SCENARIOS))
    binary, launcher, code, scenario = sys.argv[1:]
    if os.geteuid() != 0:
        sys.exit("famerules_test.py runs as root, to act as another user")
    with tempfile.TemporaryDirectory(prefix="ondamar-famerules-") as folder:
        prepare(scenario, folder)
        return winning.run(binary, launcher, folder,
                           lambda program: SCENARIOS[scenario](program, folder, code))


if __name__ == "__main__":
    sys.exit(main())
