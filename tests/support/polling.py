"""Waiting for an effect in another process, shared by the Python window tests."""

import subprocess
import time


def wait_for(description, probe, patience_seconds=10, accept=bool):
    """Polls probe() until accept() takes what it returns (by default: until it
    returns something true), and returns that. A time-out says what it
    returned last."""
    deadline = time.monotonic() + patience_seconds
    while True:
        found = probe()
        if accept(found):
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {patience_seconds} s waiting for {description}; "
                                 f"last saw {found!r}")
        time.sleep(0.05)


def wait_for_value(description, read, expected, patience_seconds=10):
    """Polls read() until it returns expected; a time-out says what it returned last."""
    try:
        return wait_for(description, read, patience_seconds, accept=lambda value: value == expected)
    except AssertionError as timeout:
        raise AssertionError(f"{timeout}; wanted {expected!r}") from None


def terminate(process, what, patience_seconds=10):
    """Asks the process to end (SIGTERM) and waits for it; one that does not end
    in time is killed, and that is a failure."""
    process.terminate()
    try:
        process.wait(timeout=patience_seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise AssertionError(f"{what} (process {process.pid}) still ran {patience_seconds} s after SIGTERM; "
                             "killed") from None
