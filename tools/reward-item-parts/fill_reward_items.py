#!/usr/bin/env python3
"""Gives the reward cards' weapon and rune places the item widgets' own parts.

A reward card (gui/parts/RewardItemBig, RewardItemSmall and the copies of them
the reward screens hold inline) shows a weapon as a weapon card or a small
weapon icon and a rune as a rune item. Those widgets draw through the sprites
and labels their fields name, so a place that carries the bare component
draws nothing. This script copies the children and fields of
gui/parts/WeaponCard, WeaponSmall and RuneItem onto every such place, with
the part's depths moved to the card's own and the weapon widgets scaled to
the card they stand in for. A place whose component already names its parts
is left as it is, so running the script again changes nothing.

    tools/reward-item-parts/fill_reward_items.py            (rewrites the files)
    tools/reward-item-parts/fill_reward_items.py --check    (exit 1 if a file would change)
"""

import copy
import json
import pathlib
import sys

TOP = pathlib.Path(__file__).resolve().parents[2]
GUI = TOP / "content" / "gui"

# The screens that hold reward cards, and the cards themselves.
FILES = [
    "parts/RewardItemBig.json",
    "parts/RewardItemSmall.json",
    "panels/Panel_show_reward.json",
    "panels/Panel_reward.json",
    "panels/Panel_choice.json",
    "panels/PANEL_daily_bonus.json",
]

# Widget component -> its part template.
PARTS = {
    "WeaponCardHandler": "parts/WeaponCard.json",
    "WeaponSmallHandler": "parts/WeaponSmall.json",
    "RuneListHandler": "parts/RuneItem.json",
}

# The stand-in's caption sat three depths above the card's base; the part's
# lowest depth goes onto that base.
CAPTION_ABOVE_BASE = 3


def load(path):
    return json.loads(path.read_text())


def dump(data):
    return json.dumps(data, indent=2) + "\n"


def part_depths(node):
    for component in node.get("components", []):
        if "depth" in component:
            yield component["depth"]
    for child in node.get("children", []):
        yield from part_depths(child)


def shift_depths(node, by):
    for component in node.get("components", []):
        if "depth" in component:
            component["depth"] += by
    for child in node.get("children", []):
        shift_depths(child, by)


def sprite_size(node):
    for component in node.get("components", []):
        if component.get("type") == "UISprite" and "width" in component:
            return component["width"], component["height"]
    return None


def card_size(siblings, name):
    for sibling in siblings:
        if sibling.get("name") == name:
            return sprite_size(sibling)
    return None


def bare_widget(node):
    """The widget type of a place that carries a widget naming no parts."""
    for component in node.get("components", []):
        kind = component.get("type")
        if kind in PARTS and len(component) == 1:
            return kind
    return None


def caption_depth(node):
    for component in node.get("components", []):
        if component.get("type") == "UILabel" and "depth" in component:
            return component["depth"]
    return None


def widget_scale(kind, part, siblings):
    """How much a weapon widget shrinks or grows to fill the card it replaces."""
    width, height = sprite_size(part)
    if kind == "WeaponCardHandler":
        size = card_size(siblings, "cardBig")
        if size is None:
            # The big card's face lies one level down, on its border.
            for sibling in siblings:
                if sibling.get("name") == "cardBig":
                    for child in sibling.get("children", []):
                        size = size or sprite_size(child)
        return None if size is None else round(min(size[0] / width, size[1] / height), 2)
    if kind == "WeaponSmallHandler":
        size = card_size(siblings, "cardSmall")
        # The icon leaves the card's rim free, as the hero's portrait does.
        return None if size is None else round(0.87 * min(size[0] / width, size[1] / height), 2)
    # A rune's scale is its place's: the card scales the rune's anchor.
    return None


def rebase(value, place):
    """A part's "@path" reference made from the screen's root to the place."""
    if isinstance(value, str) and value.startswith("@"):
        rest = value[1:]
        return "@" + place + ("/" + rest if rest else "")
    if isinstance(value, list):
        return [rebase(entry, place) for entry in value]
    return value


def fill(node, parts, siblings, place):
    kind = bare_widget(node)
    if kind is None:
        return 0
    part = parts[kind]
    base = caption_depth(node)
    base = (base - CAPTION_ABOVE_BASE) if base is not None else min(part_depths(part))
    made = {"name": node["name"]}
    for key in ("active", "position"):
        if key in node:
            made[key] = node[key]
    scale = widget_scale(kind, part, siblings)
    if scale is not None and scale != 1:
        made["scale"] = [scale, scale, 1]
    for key, value in node.items():
        if key not in ("name", "active", "position", "scale", "components", "children"):
            made[key] = value
    body = copy.deepcopy({"components": part["components"], "children": part.get("children", [])})
    shift_depths(body, base - min(part_depths(part)))
    if kind != "WeaponSmallHandler":
        # The card takes the tap (a choice, a detail): a collider of the
        # widget's own would catch it first. The small icon opens its own
        # detail on a press.
        for component in body["components"]:
            component.pop("collider", None)
    # References are resolved from the template's root, not from the place.
    for component in body["components"]:
        for key, value in component.items():
            component[key] = rebase(value, place)
    made["components"] = body["components"]
    made["children"] = body["children"] + node.get("children", [])
    node.clear()
    node.update(made)
    return 1


def walk(node, parts, siblings=(), place=None):
    filled = 0 if place is None else fill(node, parts, siblings, place)
    children = node.get("children", [])
    for child in children:
        name = child.get("name", "")
        filled += walk(child, parts, children, name if place is None else place + "/" + name)
    return filled


def main(argv):
    check = "--check" in argv
    parts = {kind: load(GUI / name) for kind, name in PARTS.items()}
    changed = []
    for name in FILES:
        path = GUI / name
        text = path.read_text()
        data = json.loads(text)
        filled = walk(data, parts)
        out = dump(data)
        if out != text:
            changed.append(f"{name}: {filled} place(s)")
            if not check:
                path.write_text(out)
    for line in changed:
        print(line)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
