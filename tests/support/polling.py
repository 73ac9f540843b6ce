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
