"""The accessibility bus as a screen reader sees it, through python gi and AT-SPI."""

import subprocess
import time
from dataclasses import dataclass

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from seance import Echec  # noqa: E402

Role = Atspi.Role
Etat = Atspi.StateType


@dataclass
class Evenement:
    instant: float  # time.monotonic() when it arrived
    type: str
    detail1: int
    nom: str
    role: object
    source: object


def pompe(secondes):
    """Lets the bus deliver its messages for a while."""
    contexte = GLib.MainContext.default()
    fin = time.monotonic() + secondes
    while time.monotonic() < fin:
        if not contexte.iteration(False):
            time.sleep(0.005)


def attend(predicat, limite, pas=0.05):
    """Pumps the bus until `predicat()` holds; whether it did within `limite` seconds."""
    fin = time.monotonic() + limite
    while True:
        try:
            if predicat():
                return True
        except GLib.Error:
            pass  # an object that went away meanwhile
        if time.monotonic() >= fin:
            return False
        pompe(pas)


class Ecoute:
    """Records the events of the given types. Qt sends only the types a client has asked for,
    so it must listen before anything is typed."""

    def __init__(self, types):
        self.evenements = []
        self._ecouteur = Atspi.EventListener.new(self._note)
        for t in types:
            self._ecouteur.register(t)

    def _note(self, e):
        try:
            nom, role = e.source.get_name(), e.source.get_role()
        except GLib.Error:
            nom, role = None, None
        self.evenements.append(Evenement(time.monotonic(), e.type, e.detail1, nom, role, e.source))

    def depuis(self, instant):
        return [e for e in self.evenements if e.instant >= instant]


def application(nom, limite):
    """The application of that name on the desktop, once it has registered."""
    trouvee = []

    def cherche():
        bureau = Atspi.get_desktop(0)
        for i in range(bureau.get_child_count()):
            a = bureau.get_child_at_index(i)
            if a is not None and a.get_name() == nom:
                trouvee.append(a)
                return True
        return False

    if not attend(cherche, limite, 0.2):
        raise Echec(f"no application named {nom!r} on the accessibility bus after {limite} s")
    return trouvee[0]


def fenetre(appli, nom, limite):
    """The application's window of that name, once it is shown. Qt 6.4 gives a plain widget
    window the role of a filler, not of a frame."""
    trouvee = []

    def cherche():
        for i in range(appli.get_child_count()):
            f = appli.get_child_at_index(i)
            if f is not None and f.get_name() == nom:
                trouvee.append(f)
                return a_l_etat(f, Etat.SHOWING)
        return False

    if not attend(cherche, limite, 0.1):
        vus = [(str(f.get_role()), f.get_name(), [str(e) for e in f.get_state_set().get_states()])
               for f in (appli.get_child_at_index(i) for i in range(appli.get_child_count())) if f]
        raise Echec(f"no window named {nom!r} shown after {limite} s; children: {vus}")
    return trouvee[0]


def active(cadre, nom="^Tabrelle$"):
    """Gives the X window named `nom` the keyboard focus, as a window manager would, and waits
    until its accessible frame `cadre` is active."""
    fenetres = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", nom],
                              capture_output=True, text=True, timeout=10).stdout.split()
    if not fenetres:
        raise Echec(f"no visible X window named {nom!r}")
    subprocess.run(["xdotool", "windowfocus", "--sync", fenetres[0]], timeout=10, check=False)
    if not attend(lambda: a_l_etat(cadre, Etat.ACTIVE), 5):
        raise Echec("the window did not become active")


def parcourt(objet):
    """The object and all its descendants."""
    yield objet
    for i in range(objet.get_child_count()):
        enfant = objet.get_child_at_index(i)
        if enfant is not None:
            yield from parcourt(enfant)


def a_l_etat(objet, etat):
    return objet.get_state_set().contains(etat)


def evenements_ecoutes():
    """The event types that clients have asked the registry for, as (bus name, type)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    adresse = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        adresse,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        return a11y.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None,
                              GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE, 5000,
                              None).unpack()[0]
    finally:
        a11y.close_sync(None)
