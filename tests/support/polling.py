"""Waiting for an effect in another process, shared by the Python window tests."""

import time


def wait_for(description, probe, patience_seconds=10):
    """Polls probe() until it returns something true, and returns that."""
    deadline = time.monotonic() + patience_seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {description}")
        time.sleep(0.05)


def wait_for_value(description, read, expected, patience_seconds=10):
    """Polls read() until it returns expected; fails with what it returned last."""
    seen = []

    def matches():
        seen.append(read())
        return seen[-1] == expected

    try:
        wait_for(description, matches, patience_seconds)
    except AssertionError:
        raise AssertionError(
            f"FAIL: awaited {description}: {expected!r}, saw {seen[-1]!r}"
        ) from None
    return seen[-1]
