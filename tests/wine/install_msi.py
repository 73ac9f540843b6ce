"""The installer under Wine: install, start from the Start menu, close, remove.

Installs the .msi silently into the test's own Wine prefix, checks the
installed files, the Start-menu shortcut and the entry among the installed
programs, starts the program through its shortcut and sees its window, closes
it with its close button, removes the package silently and checks that
nothing of it is left. Run on a private X server:

    UMRECHNEN_WINE_RUN=scripts/wine-run.sh UMRECHNEN_PROBE=.../window_probe.exe \\
    UMRECHNEN_MSI=.../umrechnen-VERSION-x64.msi WINEPREFIX=... \\
        scripts/with-display.sh python3 install_msi.py
"""

import os
import pathlib
import subprocess
import tempfile
import unittest

import wine_window
from scenarios import CONTROLS
from wine_window import PATIENCE_SECONDS, WINE_RUN, Program, xdotool

PACKAGE = os.environ["UMRECHNEN_MSI"]
DRIVE_C = pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c"
INSTALLED = DRIVE_C / "Program Files" / "Umrechnen"
INSTALLED_PROGRAM = "C:\\Program Files\\Umrechnen\\umrechnen.exe"
# The installer asks for the Start menu of all users; Wine 8 puts the
# shortcut into the user's own, so either counts.
START_MENUS = [
    DRIVE_C / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs",
    *(DRIVE_C / "users").glob("*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"),
]
PROGRAM_KEY = "HKLM\\Software\\Umrechnen"
INSTALLED_PROGRAMS_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"


def wine(*arguments):
    """Runs a Windows command; its output goes through a file, not a pipe,
    since Wine's own processes that it starts (the desktop, the services)
    inherit the output and would hold a pipe open long after it ends."""
    with tempfile.TemporaryFile("w+", errors="replace") as output:
        run = subprocess.run([WINE_RUN, *arguments], stdout=output, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, timeout=PATIENCE_SECONDS)
        output.seek(0)
        return run.returncode, output.read()


def windows_path(path):
    """Wine's drive Z: is the Linux root."""
    return "Z:" + str(pathlib.Path(path).resolve()).replace("/", "\\")


def shortcuts():
    return sorted(str(link) for menu in START_MENUS for link in menu.glob("Umrechnen.lnk"))


def registry_has(key, text=""):
    status, output = wine("reg", "query", key, "/s")
    return status == 0 and text.lower() in output.lower()


class InstallerTest(unittest.TestCase):
    def setUp(self):
        self.probe = wine_window.Probe()
        self.addCleanup(wine_window.stop_wine)
        self.addCleanup(self.probe.stop)

    def run_installer(self, option):
        status, output = wine("msiexec", option, windows_path(PACKAGE), "/qn")
        self.assertEqual(status, 0, f"msiexec {option}: {output}")

    def test_install_start_remove(self):
        self.assertEqual(shortcuts(), [], "a shortcut before the installation")
        self.run_installer("/i")

        self.assertEqual(sorted(p.name for p in INSTALLED.iterdir()), ["LIESMICH.txt", "umrechnen.exe"])
        links = shortcuts()
        self.assertEqual(len(links), 1, f"FAIL: awaited one Start-menu shortcut Umrechnen.lnk, saw {links}")
        self.assertTrue(registry_has(PROGRAM_KEY), f"no registry key {PROGRAM_KEY}")
        self.assertTrue(registry_has(INSTALLED_PROGRAMS_KEY, "Umrechnen"), "not among the installed programs")

        # start opens the shortcut as the Start menu does, and ends.
        program = Program(self.probe, [WINE_RUN, "start", "/unix", links[0]], launcher=True)
        self.addCleanup(program.stop)
        program.wait_for_first_state()
        self.assertEqual(program.view.window["image"].lower(), INSTALLED_PROGRAM.lower())
        self.assertEqual(program.view.fields()["baseN"], CONTROLS["baseN"].text)
        xdotool("mousemove", *map(str, program.view.centre("Button3")), "click", "1")
        program.wait_for_window_gone()

        self.run_installer("/x")
        self.assertFalse(INSTALLED.exists(), f"left behind: {sorted(INSTALLED.rglob('*'))}")
        self.assertEqual(shortcuts(), [], "shortcut left behind")
        self.assertFalse(registry_has(PROGRAM_KEY), f"registry key {PROGRAM_KEY} left behind")
        self.assertFalse(registry_has(INSTALLED_PROGRAMS_KEY, "Umrechnen"), "still among the installed programs")


if __name__ == "__main__":
    unittest.main(verbosity=2)
