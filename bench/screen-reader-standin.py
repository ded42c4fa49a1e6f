# Stands in for a screen reader during the benchmark's accessibility figures: on the accessibility bus of its
# session, it asks for every object, window and focus event, as a screen reader does, and at each event from
# the program it reads the data box as a reader following it would: how many items, and the newest one.
import collections
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ACCESSIBLE = 'org.a11y.atspi.Accessible'
PROPERTIES = 'org.freedesktop.DBus.Properties'

dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
session = dbus.SessionBus()
address = session.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
bus = dbus.bus.BusConnection(address)
registry = bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/registry')
for kind in ['object:', 'window:', 'focus:']:
    registry.RegisterEvent(kind, dbus.Array([], signature='s'), '', dbus_interface='org.a11y.atspi.Registry')

heard = collections.Counter()
boxes = {}


def find_box(sender, path, depth=0):
    node = bus.get_object(sender, path, introspect=False)
    role = node.GetRoleName(dbus_interface=ACCESSIBLE)
    if node.Get(ACCESSIBLE, 'Name', dbus_interface=PROPERTIES) == 'Data' and role in ('table', 'list'):
        return path
    if depth > 4 or role == 'table':
        return None
    for child_sender, child_path in node.GetChildren(dbus_interface=ACCESSIBLE):
        found = find_box(child_sender, child_path, depth + 1)
        if found:
            return found
    return None


def read_box(sender, path):
    box = bus.get_object(sender, path, introspect=False)
    count = box.Get(ACCESSIBLE, 'ChildCount', dbus_interface=PROPERTIES)
    if count > 0:
        item_sender, item_path = box.GetChildAtIndex(count - 1, dbus_interface=ACCESSIBLE)
        item = bus.get_object(item_sender, item_path, introspect=False)
        item.Get(ACCESSIBLE, 'Name', dbus_interface=PROPERTIES)
        item.GetRole(dbus_interface=ACCESSIBLE)
        item.GetState(dbus_interface=ACCESSIBLE)


def on_event(*args, **where):
    if not where.get('interface', '').startswith('org.a11y.atspi.Event'):
        return
    heard[where.get('member')] += 1
    sender = where.get('sender')
    try:
        if sender not in boxes:
            boxes[sender] = find_box(sender, '/org/a11y/atspi/accessible/root')
        if boxes[sender]:
            read_box(sender, boxes[sender])
    except dbus.exceptions.DBusException:
        boxes.pop(sender, None)


bus.add_signal_receiver(on_event, interface_keyword='interface', member_keyword='member', sender_keyword='sender')


def report():
    sys.stderr.write('screen reader stand-in heard: %s\n' % dict(heard))
    return True


GLib.timeout_add_seconds(30, report)
GLib.MainLoop().run()
