"""A private desktop for the accessibility tests: its own X server (Xvfb), its own session bus
(dbus-run-session, which starts the accessibility bus and registry on demand) and its own
runtime, configuration and cache folders, all ended on every way out.

A test script calls `principal(dedans, outils)`: run by ctest, the script starts the desktop
and runs itself again inside it with `--dedans`; there `dedans(travail, args)` does the work.
Exit status: 0 passed, 1 failed, 77 tools missing outside CI (ctest reports a skip).
"""

import os
import signal
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

SAUT = 77
LIMITE_SEANCE = 150  # seconds for the whole session; ctest's own timeout is longer


class Echec(Exception):
    """A check that failed, with what was seen."""


def _interrompu(numero, _cadre):
    # Turned into an exception so that every `finally` ends what it started.
    raise SystemExit(f"interrupted by signal {numero}")


def _ecoute_signaux():
    for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(s, _interrompu)


def termine(processus, delai=3.0):
    """Ends one process that this script started: politely, then for sure."""
    if processus is None or processus.poll() is not None:
        return
    processus.terminate()
    try:
        processus.wait(timeout=delai)
    except subprocess.TimeoutExpired:
        processus.kill()
        processus.wait(timeout=delai)


def _termine_groupe(pgid):
    """Ends what is left of the session's process group (the bus launchers and registry)."""
    for s, pause in ((signal.SIGTERM, 1.0), (signal.SIGKILL, 0.0)):
        try:
            os.killpg(pgid, s)
        except ProcessLookupError:
            return
        time.sleep(pause)


def _termine_par_fichier(chemin):
    """Ends a daemon that left the session's group (speech-dispatcher) by the pid it wrote."""
    try:
        with open(chemin, encoding="ascii") as f:
            pid = int(f.read().strip())
    except (OSError, ValueError):
        return
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass


def _manquants(outils):
    manque = [o for o in outils if shutil.which(o) is None]
    try:
        import gi  # noqa: F401  (the system python's)

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError):
        manque.append("python3-gi with gir1.2-atspi-2.0")
    return manque


def _locale_francaise():
    try:
        sortie = subprocess.run(["locale", "-a"], capture_output=True, text=True, timeout=10)
    except (OSError, subprocess.TimeoutExpired):
        return "C.UTF-8"
    for nom in sortie.stdout.split():
        if nom.lower().replace("-", "") == "fr_fr.utf8":
            return nom
    return "C.UTF-8"


def _repond(affichage):
    """Whether an X client can talk to the server of that display."""
    try:
        return subprocess.run(["xdotool", "getmouselocation"], env=dict(os.environ, DISPLAY=affichage),
                              capture_output=True, timeout=5).returncode == 0
    except subprocess.TimeoutExpired:
        return False


def _lance_xvfb(journal):
    """Xvfb on a free display: the first number from a start of its own whose lock is free and
    where the server comes up (another may take a number between the look and the start)."""
    premier = 140 + os.getpid() % 50
    for numero in range(premier, premier + 40):
        if os.path.exists(f"/tmp/.X{numero}-lock") or os.path.exists(f"/tmp/.X11-unix/X{numero}"):
            continue
        xvfb = subprocess.Popen(
            ["Xvfb", f":{numero}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            stdin=subprocess.DEVNULL, stdout=journal, stderr=subprocess.STDOUT)
        fin = time.monotonic() + 15
        while time.monotonic() < fin and xvfb.poll() is None:
            if _repond(f":{numero}"):
                return xvfb, f":{numero}"
            time.sleep(0.1)
        termine(xvfb)
    raise Echec("Xvfb did not start on any free display")


def _dehors(script, args):
    travail = tempfile.mkdtemp(prefix="tabrelle-a11y-")
    for dossier in ("run", "config", "cache", "data"):
        os.makedirs(os.path.join(travail, dossier), mode=0o700)
    xvfb = session = None
    code = 1
    journal_x = open(os.path.join(travail, "xvfb.log"), "wb")
    # The buses' chatter; the test's own report goes to standard output.
    journal_session = open(os.path.join(travail, "session.log"), "wb")
    try:
        xvfb, affichage = _lance_xvfb(journal_x)
        locale = _locale_francaise()
        env = dict(
            os.environ,
            DISPLAY=affichage,
            XDG_RUNTIME_DIR=os.path.join(travail, "run"),
            XDG_CONFIG_HOME=os.path.join(travail, "config"),
            XDG_CACHE_HOME=os.path.join(travail, "cache"),
            XDG_DATA_HOME=os.path.join(travail, "data"),
            LANG=locale,
            LC_ALL=locale,
        )
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        session = subprocess.Popen(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(script), "--dedans",
             travail, *args],
            env=env,
            stderr=journal_session,
            start_new_session=True,
        )
        try:
            code = session.wait(timeout=LIMITE_SEANCE)
        except subprocess.TimeoutExpired:
            print(f"FAILED: the session took more than {LIMITE_SEANCE} s", flush=True)
            code = 1
    except Echec as e:
        print(f"FAILED: {e}", flush=True)
        code = 1
    finally:
        if session is not None:
            termine(session)
            _termine_groupe(session.pid)
        _termine_par_fichier(
            os.path.join(travail, "run", "speech-dispatcher", "pid", "speech-dispatcher.pid"))
        termine(xvfb)
        journal_x.close()
        journal_session.close()
        if code == 0:
            shutil.rmtree(travail, ignore_errors=True)
        else:
            print(f"logs kept in {travail}", flush=True)
    return code


def principal(dedans, outils):
    """Entry point of a test script; `outils` are the programs it needs besides python."""
    _ecoute_signaux()
    if len(sys.argv) >= 3 and sys.argv[1] == "--dedans":
        try:
            dedans(sys.argv[2], sys.argv[3:])
        except Echec as e:
            print(f"FAILED: {e}", flush=True)
            sys.exit(1)
        except Exception:  # noqa: BLE001  (shown where ctest shows it)
            traceback.print_exc(file=sys.stdout)
            sys.exit(1)
        print("PASSED", flush=True)
        sys.exit(0)
    manque = _manquants(["Xvfb", "dbus-run-session", "dbus-daemon", "xdotool", *outils])
    if manque:
        print("missing: " + ", ".join(manque) + " (scripts/common.sh installs them)")
        sys.exit(1 if os.environ.get("CI") == "true" else SAUT)
    sys.exit(_dehors(sys.argv[0], sys.argv[1:]))


# ---- Inside the session ----------------------------------------------------------------------


def lance(commande, travail, nom, **options):
    """Starts a program with its output in TRAVAIL/NOM.log."""
    journal = open(os.path.join(travail, nom + ".log"), "wb")
    try:
        return subprocess.Popen(
            commande, stdin=subprocess.DEVNULL, stdout=journal, stderr=subprocess.STDOUT,
            **options)
    finally:
        journal.close()


def lance_tabrelle(appli, travail):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    return lance([appli], travail, "tabrelle", env=env)


def journal(travail, nom, lignes=40):
    """The end of a program's output, for a failure message."""
    try:
        with open(os.path.join(travail, nom + ".log"), encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-lignes:])
    except OSError:
        return "(no output)"
