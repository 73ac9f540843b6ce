"""The installer under Wine: install, start from the Start menu, close,
remove; upgrade to a newer version; refusal of an old Windows.

Installs the .msi silently into the test's own Wine prefix, checks the
installed files, the Start-menu shortcut and the entry among the installed
programs (its version, publisher, folder, language and icon), starts the
program through its shortcut and sees its window, closes it with its close
button, removes the package silently and checks that nothing of it is left.
Installs a newer version's package over it and finds one entry, one program
and the shortcut. Makes Wine report Windows 8.1 and sees the installation
refused, with nothing installed. Reads the package's language and code page. Run on a private X server:

    UMRECHNEN_WINE_RUN=scripts/wine-run.sh UMRECHNEN_PROBE=.../window_probe.exe \\
    UMRECHNEN_MSI=.../umrechnen-VERSION-x64.msi UMRECHNEN_VERSION=VERSION \\
    UMRECHNEN_MSI_NEXT=.../newer.msi UMRECHNEN_VERSION_NEXT=NEWER \\
    UMRECHNEN_PUBLISHER=... UMRECHNEN_ICON=.../MAINICON.ico WINEPREFIX=... \\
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
VERSION = os.environ["UMRECHNEN_VERSION"]
NEWER_PACKAGE = os.environ["UMRECHNEN_MSI_NEXT"]
NEWER_VERSION = os.environ["UMRECHNEN_VERSION_NEXT"]
PUBLISHER = os.environ["UMRECHNEN_PUBLISHER"]
ICON = pathlib.Path(os.environ["UMRECHNEN_ICON"])
DRIVE_C = pathlib.Path(os.environ["WINEPREFIX"]) / "drive_c"
INSTALLED = DRIVE_C / "Program Files" / "Umrechnen"
INSTALLED_FOLDER = "C:\\Program Files\\Umrechnen\\"
INSTALLED_PROGRAM = INSTALLED_FOLDER + "umrechnen.exe"
# The installer asks for the Start menu of all users; Wine 8 puts the
# shortcut into the user's own, so either counts.
START_MENUS = [
    DRIVE_C / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs",
    *(DRIVE_C / "users").glob("*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"),
]
PROGRAM_KEY = "HKLM\\Software\\Umrechnen"
INSTALLED_PROGRAMS_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
# Where Windows Installer keeps what it knows of each installed product, its
# icon among it.
PRODUCTS_KEY = "HKLM\\Software\\Classes\\Installer\\Products"
CURRENT_VERSION_KEY = "HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion"
# German (Germany), the installer's language.
GERMAN = 0x407
# The first build of Windows 10 version 1607, the oldest the program runs on.
OLDEST_BUILD = 14393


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


def registry_keys(key):
    """Each key under key (and key itself) with its values, as `reg query /s`
    lists them: {name: {value name: value}}; integers as numbers."""
    status, output = wine("reg", "query", key, "/s")
    keys = {}
    values = None
    for line in output.splitlines():
        if line.startswith("HKEY_"):
            values = keys.setdefault(line.strip(), {})
        elif values is not None and line.startswith("    "):
            name, kind, *value = line.strip().split(None, 2) + [""]
            value = value[0] if value else ""
            values[name] = int(value, 16) if kind == "REG_DWORD" else value
    return keys if status == 0 else {}


def entries():
    """The program's entries among the installed programs."""
    return [values for values in registry_keys(INSTALLED_PROGRAMS_KEY).values()
            if values.get("DisplayName") == "Umrechnen"]


def msiinfo(*arguments):
    """The lines msitools' msiinfo prints of a package."""
    output = subprocess.run(["msiinfo", *arguments], capture_output=True, text=True, check=True).stdout
    return [line.rstrip("\r\0") for line in output.splitlines()]


def drive_c_path(windows):
    """The Linux path of a path on drive C:."""
    assert windows.lower().startswith("c:\\"), windows
    return DRIVE_C / windows[3:].replace("\\", "/")


def report_windows(version):
    """Makes Wine report that Windows version (winecfg's names: win81,
    win10), as winecfg's own choice does, the build number among it."""
    status, output = wine("winecfg", "/v", version)
    assert status == 0, f"winecfg /v {version}: {output}"


class InstallerTest(unittest.TestCase):
    def setUp(self):
        self.probe = wine_window.Probe()
        self.addCleanup(wine_window.stop_wine)
        self.addCleanup(self.probe.stop)
        # A Windows the program runs on: Wine 8 reports Windows 7 unless told.
        report_windows("win10")
        # Whatever a failed test left installed, so that the next one starts
        # on a Windows without the program.
        for package in (PACKAGE, NEWER_PACKAGE):
            self.addCleanup(wine, "msiexec", "/x", windows_path(package), "/qn")

    def run_installer(self, option, package=PACKAGE):
        status, output = wine("msiexec", option, windows_path(package), "/qn")
        self.assertEqual(status, 0, f"msiexec {option} {package}: {output}")

    def assert_installed(self, version):
        """One entry of version among the installed programs, the program's
        files in their folder and one shortcut in the Start menu."""
        self.assertEqual(sorted(p.name for p in INSTALLED.iterdir()), ["LIESMICH.txt", "umrechnen.exe"])
        links = shortcuts()
        self.assertEqual(len(links), 1, f"FAIL: awaited one Start-menu shortcut Umrechnen.lnk, saw {links}")
        self.assertTrue(registry_has(PROGRAM_KEY), f"no registry key {PROGRAM_KEY}")
        found = entries()
        self.assertEqual([entry.get("DisplayVersion") for entry in found], [version],
                         f"FAIL: awaited one entry Umrechnen {version} among the installed programs, saw {found}")
        return found[0], links

    def assert_removed(self):
        self.assertFalse(INSTALLED.exists(), f"left behind: {sorted(INSTALLED.rglob('*'))}")
        self.assertEqual(shortcuts(), [], "shortcut left behind")
        self.assertFalse(registry_has(PROGRAM_KEY), f"registry key {PROGRAM_KEY} left behind")
        self.assertEqual(entries(), [], "still among the installed programs")

    def test_install_start_remove(self):
        self.assertEqual(shortcuts(), [], "a shortcut before the installation")
        self.run_installer("/i")

        entry, links = self.assert_installed(VERSION)
        self.assertEqual(entry.get("Publisher"), PUBLISHER)
        self.assertEqual(entry.get("InstallLocation", "").lower(), INSTALLED_FOLDER.lower())
        self.assertEqual(entry.get("Language"), GERMAN, "the entry's language is not German")
        # The entry's icon: the installer keeps a copy of the program's icon
        # and names it for the product.
        icons = [values["ProductIcon"] for values in registry_keys(PRODUCTS_KEY).values()
                 if values.get("ProductName") == "Umrechnen" and "ProductIcon" in values]
        self.assertEqual(len(icons), 1, f"FAIL: awaited one icon of the product, saw {icons}")
        icon = drive_c_path(icons[0])
        self.assertTrue(icon.is_file(), f"the product's icon {icons[0]} is missing")
        self.assertEqual(icon.read_bytes(), ICON.read_bytes(), "the product's icon is not the program's")

        # start opens the shortcut as the Start menu does, and ends.
        program = Program(self.probe, [WINE_RUN, "start", "/unix", links[0]], launcher=True)
        self.addCleanup(program.stop)
        program.wait_for_first_state()
        self.assertEqual(program.view.window["image"].lower(), INSTALLED_PROGRAM.lower())
        self.assertEqual(program.view.fields()["baseN"], CONTROLS["baseN"].text)
        xdotool("mousemove", *map(str, program.view.centre("Button3")), "click", "1")
        program.wait_for_window_gone()

        self.run_installer("/x")
        self.assert_removed()
        self.assertFalse(icon.exists(), "the product's icon left behind")

    def test_newer_version_replaces_older(self):
        self.assertNotEqual(VERSION, NEWER_VERSION)
        self.run_installer("/i")
        self.assert_installed(VERSION)
        program_file = (INSTALLED / "umrechnen.exe").read_bytes()

        self.run_installer("/i", NEWER_PACKAGE)
        self.assert_installed(NEWER_VERSION)
        # The newer package holds the same program file: an upgrade that
        # removed the old product's files after installing the new one's
        # would leave none.
        self.assertEqual((INSTALLED / "umrechnen.exe").read_bytes(), program_file)

        self.run_installer("/x", NEWER_PACKAGE)
        self.assert_removed()

    def test_package_is_german(self):
        """The summary's template, the product's language and the database's
        code page, as Windows Installer reads them from the package."""
        self.assertIn("Template: x64;1031", msiinfo("suminfo", PACKAGE))
        self.assertIn("ProductLanguage\t1031", msiinfo("export", PACKAGE, "Property"))
        self.assertIn("1252\t_ForceCodepage", msiinfo("export", PACKAGE, "_ForceCodepage"))

    def test_refuses_windows_older_than_10_1607(self):
        report_windows("win81")
        self.addCleanup(report_windows, "win10")
        build = registry_keys(CURRENT_VERSION_KEY)[CURRENT_VERSION_KEY.replace("HKLM", "HKEY_LOCAL_MACHINE")]
        self.assertLess(int(build["CurrentBuildNumber"]), OLDEST_BUILD, "Wine does not report Windows 8.1")

        log = DRIVE_C / "umrechnen-install.log"
        status, output = wine("msiexec", "/i", windows_path(PACKAGE), "/qn", "/l*v", windows_path(log))
        self.assertNotEqual(status, 0, f"FAIL: installed on Windows 8.1: {output}")
        # Wine shows the launch condition's message only with a user
        # interface, and writes it into no log; the log shows that the
        # installation ended at the launch conditions.
        written = log.read_bytes()
        lines = written.decode("utf-16" if b"\0" in written else "latin-1", errors="replace").splitlines()
        started = [line for line in lines if "Action start" in line]
        self.assertTrue(started and started[-1].rstrip().endswith("LaunchConditions."),
                        f"FAIL: awaited the installation to end at its launch conditions, saw {started[-3:]}")
        self.assert_removed()

        # The message it shows on Windows, in the package's table.
        self.assertIn(f"Installed OR WINDOWS_BUILD >= {OLDEST_BUILD}\t"
                      "Umrechnen braucht Windows 10 Version 1607 oder neuer.",
                      msiinfo("export", PACKAGE, "LaunchCondition"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
