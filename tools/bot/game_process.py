"""One running headless game: sends driver commands and reads their JSON answers."""

import json
import select
import subprocess

# Longer than any one command takes, even a long wait under a sanitiser build.
ANSWER_TIMEOUT_SECONDS = 60.0


class DriverError(Exception):
    """The game answered a command with ok=false, or stopped answering."""


class GameProcess:
    def __init__(self, binary, data_dir, seed=None, extra_args=()):
        self.binary = binary
        self.data_dir = data_dir
        self.seed = seed
        self.extra_args = list(extra_args)
        self.proc = None
        self.stderr_path = None

    def start(self):
        args = [self.binary, "--headless", "--data-dir", self.data_dir]
        if self.seed is not None:
            args += ["--seed", str(self.seed)]
        args += self.extra_args
        # The game echoes its log on stderr; the bot reads the log through the "log" command.
        self.proc = subprocess.Popen(
            args,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
            bufsize=1,
        )

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def send(self, line):
        """Runs one command and returns its answer, whatever ok says."""
        if not self.running():
            raise DriverError("the game is not running (command '%s')" % line)
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise DriverError("the game went away before '%s' (exit %s)" % (line, self.proc.poll()))
        ready, _, _ = select.select([self.proc.stdout], [], [], ANSWER_TIMEOUT_SECONDS)
        if not ready:
            raise DriverError("no answer to '%s' within %.0f s" % (line, ANSWER_TIMEOUT_SECONDS))
        answer = self.proc.stdout.readline()
        if not answer:
            raise DriverError("the game stopped answering at '%s' (exit %s)" % (line, self.proc.poll()))
        return json.loads(answer)

    def must(self, line):
        """Runs one command that has to succeed."""
        answer = self.send(line)
        if not answer.get("ok"):
            raise DriverError("'%s' failed: %s" % (line, answer.get("error")))
        return answer

    def quit(self, timeout=20):
        if not self.running():
            return self.proc.returncode if self.proc else None
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.flush()
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return self.proc.wait()
