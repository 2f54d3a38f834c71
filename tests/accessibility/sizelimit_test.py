#!/usr/bin/python3
"""A win under a file-size limit, in the real program: the program is started with a limit that
its hall of fame has reached, a player places the fleet, learns the computer's through the
reveal panel and sinks it, and types a name. The write fails, the record is taken back, the
notice says why in Spanish, and the program goes on running with its hall of fame byte for
byte as it was. Without the file-size signal ignored, the system would end the program there.

Run under a private session bus and a virtual X server, as screenreader_test.py:
    dbus-run-session -- xvfb-run -a python3 sizelimit_test.py PROGRAM BUS_LAUNCHER REVEAL_CODE
The limit is set by prlimit, which then starts the program itself; its output comes back
through a pipe, which the limit does not cut, and is printed on a failure.
"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # the source folder gets no cache of the modules below
import screenreader_test as sr  # noqa: E402  pylint: disable=wrong-import-position
import winning  # noqa: E402  pylint: disable=wrong-import-position

# The limit in bytes, a whole number of the shell's 1024-byte blocks, and a hall of fame that
# has reached it: "Jugador n"," n" lines, then one padded to the exact length.
LIMIT = 1024


def records_up_to_the_limit():
    lines = [b'"Jugador %d"," %d"\r\n' % (i, i) for i in range(40)]
    data = b"".join(lines)
    while len(data) > LIMIT - 20:
        data = data[: data.rindex(b'"Jugador')]
    last = b'""," 1"\r\n'
    return data + b'"' + b"x" * (LIMIT - len(data) - len(last)) + last[1:]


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

        def win(program):
            app, window, prompted = winning.play_to_the_name_prompt(program, code)
            winning.give_name(prompted, "Ana")
            refused = winning.refusal_notice(program, window, "el archivo es demasiado grande")
            sr.answer(window, refused, "Aceptar")
            winning.still_running(program, app)
            sr.check(winning.read_bytes(fame) == before,
                     "the hall of fame is byte for byte as before the win")

        return winning.run(binary, launcher, folder, win,
                           wrapper=["prlimit", "--fsize=%d:%d" % (LIMIT, LIMIT), "--"])


if __name__ == "__main__":
    sys.exit(main())
