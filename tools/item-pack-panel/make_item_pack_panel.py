#!/usr/bin/env python3
"""Writes the pack opening's templates from the big reward card.

gui/panels/Panel_item_pack holds five card slots for one pack and eight
rare-card slots for the summary; gui/parts/ItemPackCards is the fan of ten
cards of the open-all view. Every card is a copy of gui/parts/RewardItemBig
with its references moved under the card's place.

    tools/item-pack-panel/make_item_pack_panel.py            (rewrites the files)
    tools/item-pack-panel/make_item_pack_panel.py --check    (exit 1 if a file would change)
"""

import copy
import json
import pathlib
import sys

TOP = pathlib.Path(__file__).resolve().parents[2]
GUI = TOP / "content" / "gui"
CARDS = "art/atlas/rewardcards.json#"


def load(path):
    return json.loads(path.read_text())


def dump(data):
    return json.dumps(data, indent=2) + "\n"


def moved(value, prefix):
    if isinstance(value, str) and value.startswith("@"):
        return "@" + prefix + "/" + value[1:]
    if isinstance(value, list):
        return [moved(v, prefix) for v in value]
    if isinstance(value, dict):
        return {k: moved(v, prefix) for k, v in value.items()}
    return value


def raise_depths(node, by):
    for component in node.get("components", []):
        if "depth" in component:
            component["depth"] += by
    for child in node.get("children", []):
        raise_depths(child, by)


def card(name, path, position, scale, active=False, depth_raise=0):
    """A big reward card placed at `path` (its references rewritten)."""
    part = load(GUI / "parts" / "RewardItemBig.json")
    if depth_raise:
        raise_depths(part, depth_raise)
    node = moved({"components": part["components"], "children": part["children"]}, path)
    node["components"] = [c for c in node["components"] if c["type"] != "UIPanel"]
    result = {"name": name, "position": position, "scale": [scale, scale, 1]}
    if not active:
        result["active"] = False
    result.update(node)
    return result


def label(name, position, text, width, height, depth, size, color="#FFFFFF", collider=False, active=True, **extra):
    component = {"type": "UILabel", "text": text, "width": width, "height": height, "depth": depth,
                 "fontSize": size, "color": color, "effect": "Outline", "effectColor": "#202020"}
    if collider:
        component["collider"] = True
    component.update(extra)
    node = {"name": name, "position": position, "components": [component]}
    if not active:
        node["active"] = False
    return node


def sprite(name, position, frame, width, height, depth, collider=False, sliced=False, active=True, color=None):
    component = {"type": "UISprite", "sprite": frame, "width": width, "height": height, "depth": depth}
    if sliced:
        component["spriteType"] = "Sliced"
    if collider:
        component["collider"] = True
    if color:
        component["color"] = color
    node = {"name": name, "position": position, "components": [component]}
    if not active:
        node["active"] = False
    return node


def button(name, position, text, active=False):
    """A label that is its own button, over a yellow plate."""
    node = label(name, position, text, 220, 64, 72, 28, "#202020", collider=True, active=active)
    node["children"] = [sprite("plate", [0, 0, 0], CARDS + "button_yellow", 230, 76, 70, sliced=True)]
    return node


def gauge(name, position):
    return {"name": name, "position": position, "components": [
        {"type": "UITexture", "width": 70, "height": 104, "depth": 62},
        {"type": "UIEnergyWater", "ren": "@" + name, "fps": 4, "loop": False, "setValueFrames": [1, 3],
         "textures": ["gui/textures/energy_water_0%d.png" % i for i in range(1, 5)]}]}


def result_lines():
    """The summary's count lines; its gauges ride on it, so they show with it."""
    node = label("result", [-120, 380, 0], "", 320, 200, 64, 30, "#FFFFFF", active=False)
    node["children"] = []
    for i in range(4):
        water = gauge("water%d" % i, [210 + 80 * i, 0, 0])
        for c in water["components"]:
            if c["type"] == "UIEnergyWater":
                c["ren"] = "@result/water%d" % i
        node["children"].append(water)
    return node


def panel():
    slots = ["card%d" % i for i in range(5)]
    rares = ["rare%d" % i for i in range(8)]
    waters = ["result/water%d" % i for i in range(4)]
    component = {
        "type": "PanelItemPack",
        "btnBack": "@btnBack",
        "_cardGroupObj": "@cards",
        "_transCrafingIcon": "@crafting",
        "_lbCrafingNum": "@craftingNum",
        "_btnPackBox": "@box",
        "_lbPackNum": "@packNum",
        "m_cards": ["@cards/grid/" + s for s in slots],
        "m_uniqueCards": ["@rares/" + r for r in rares],
        "_lbText": "@buttons/text",
        "_lbDecomp": "@buttons/decomp",
        "_lbLimitWarn": "@limitWarn",
        "_grid_btn": "@buttons",
        "_grid_card": "@cards/grid",
        "_lbResult": "@result",
        "_uiResultWaters": ["@" + w for w in waters],
        "_uniqueCardObj": "@rares",
        "openAllCards": "gui/parts/ItemPackCards",
        "cardFlyingInTime": 2.0,
        "cardFlyingInOffset": 0.15,
        "cardFlyingInDuration": 0.8,
    }
    grid_cards = [card(s, "cards/grid/" + s, [0, 0, 0], 1.0) for s in slots]
    # Above the fan, whose widgets are numbered from depth 31 up over its ten cards.
    rare_cards = [card(r, "rares/" + r, [0, 0, 0], 0.62, depth_raise=400) for r in rares]
    children = [
        sprite("backdrop", [0, 0, 0], CARDS + "reward_backdrop", 770, 1280, 0, collider=True, sliced=True),
        sprite("btnBack", [300, 560, 0], CARDS + "close_button", 72, 72, 80, collider=True),
        sprite("crafting", [-290, 560, 0], "art/atlas/common.json#mana", 56, 56, 80, active=False),
        label("craftingNum", [-190, 560, 0], "0", 140, 48, 81, 32, "#FFE080", active=False, pivot="Left"),
        sprite("box", [0, 60, 0], "art/atlas/packs.json#pack_5", 260, 260, 40, collider=True, active=False),
        label("packNum", [0, -150, 0], "x1", 200, 60, 82, 44, "#FFE080", active=False),
        {"name": "cards", "active": False, "children": [
            {"name": "grid", "position": [0, -125, 0], "components": [
                {"type": "UIGrid", "arrangement": "Horizontal", "cellWidth": 230, "cellHeight": 320,
                 "maxPerLine": 3, "hideInactive": True}],
             "children": grid_cards}]},
        {"name": "rares", "position": [-240, 60, 0], "active": False, "components": [
            {"type": "UIGrid", "arrangement": "Horizontal", "cellWidth": 160, "cellHeight": 210,
             "maxPerLine": 4, "hideInactive": True}], "children": rare_cards},
        result_lines(),
        label("limitWarn", [0, -400, 0], "Crafting material goes to the counter", 560, 40, 74, 24, "#FFB0B0",
              active=False),
        {"name": "buttons", "position": [-130, -480, 0], "components": [
            {"type": "UIGrid", "arrangement": "Horizontal", "cellWidth": 260, "cellHeight": 90, "hideInactive": True}],
         "children": [button("decomp", [0, 0, 0], ""), button("text", [260, 0, 0], "")]},
    ]
    return {"name": "Panel_item_pack", "components": [{"type": "UIPanel", "depth": 20}, component],
            "children": children}


def fan():
    names = ["card%d" % i for i in range(10)]
    cards = []
    # The cards rest at scale one (they fly in from two); the fan itself is smaller.
    scale = 0.6
    for i, name in enumerate(names):
        x = (-260 + 130 * (i % 5)) / scale
        y = (170 if i < 5 else -170) / scale
        cards.append(card(name, "fan/" + name, [round(x, 2), round(y, 2), 0], 1.0))
    # The panel places the rig at scale one, so the smaller scale sits on a child.
    return {"name": "ItemPackCards",
            "components": [{"type": "ItemPackRewardCardsHandler", "m_items": ["@fan/" + n for n in names]}],
            "children": [{"name": "fan", "scale": [scale, scale, 1], "children": cards}]}


def main():
    check = "--check" in sys.argv[1:]
    outputs = {GUI / "panels" / "Panel_item_pack.json": panel(), GUI / "parts" / "ItemPackCards.json": fan()}
    stale = []
    for path, data in outputs.items():
        text = dump(data)
        if path.exists() and path.read_text() == text:
            continue
        stale.append(path)
        if not check:
            path.write_text(text)
    if check and stale:
        print("stale:", *[str(p.relative_to(TOP)) for p in stale])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
