#!/usr/bin/env python3
"""Writes assets/scenes/StartScreen.json, the first scene: the start page, the options page
with its language page, the colour page and the toast. Run it again after changing the
layout below; the file is written whole, so edit this script rather than the scene.

Layout, in canvas units of a 1280x720 reference that scales with the screen (half by width,
half by height): every shape from 4:3 to 19.5:9 shows at least about 1100x650 units around
the centre, so each page's panel stays within that. The labels are written in English here;
the screen relabels them for the player's language when it starts."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SCENE = ROOT / "assets" / "scenes" / "StartScreen.json"

TREE_FONT = "CabinSketch-Bold.ttf"
ARIAL = "Arial.ttf"
TEXT_ON_WOOD = [1.0, 0.965, 0.902, 1]
OUTLINE = [0.29, 0.184, 0.102, 1]
DIM = [0.17, 0.11, 0.06, 0.55]
CHOSEN = [0.62, 0.86, 0.45, 1]
# The game manager's creature colours, in its order: white, red, orange, yellow, green,
# blue, purple, pink (the swatches show the creature in each).
CREATURE_COLOURS = [[1.00, 1.00, 1.00], [0.89, 0.26, 0.24], [0.96, 0.58, 0.20], [0.98, 0.85, 0.27],
                    [0.42, 0.75, 0.33], [0.30, 0.55, 0.89], [0.60, 0.40, 0.80], [0.96, 0.55, 0.74]]
# Language number and the language's own name, in the order of the buttons.
LANGUAGES = [(10, "English"), (15, "Deutsch"), (34, "Español"), (14, "Français"), (21, "Italiano"),
             (28, "Português")]
LEVEL_SELECT = 1
MULTIPLAYER_SETUP = 3

ROOT_NAME = "StartScreen"
OPTION = ROOT_NAME  # the object that carries the screen's controller


def rect(size, anchor=(0.5, 0.5)):
    return {"kind": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size)}


def stretch():
    return {"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(name, size, font_size, value, position=(0, 0), font=TREE_FONT, color=TEXT_ON_WOOD, outline=2,
         alignment="MiddleCenter", anchor=(0.5, 0.5)):
    component = {"kind": "Text", "text": value, "font": font, "fontSize": font_size, "color": color,
                 "alignment": alignment, "raycastTarget": False}
    if outline:
        component["outlineWidth"] = outline
        component["outlineColor"] = OUTLINE
    return {"name": name, "position": list(position), "components": [rect(size, anchor), component]}


def image(name, sprite, size, position=(0, 0), color=None, active=True, anchor=(0.5, 0.5)):
    component = {"kind": "Image", "sprite": sprite, "raycastTarget": False}
    if color:
        component["color"] = color
    obj = {"name": name, "position": list(position), "components": [rect(size, anchor), component]}
    if not active:
        obj["active"] = False
    return obj


def call(operation, argument=None, target=OPTION, kind="Option"):
    c = {"target": target, "kind": kind, "operation": operation}
    if argument is not None:
        c["argument"] = argument
    return c


def button_sprite(size):
    """The wooden plate drawn for this shape, so its corners are never stretched."""
    ratio = size[0] / size[1]
    if ratio >= 3.2:
        return "button_wide"
    if ratio >= 2.3:
        return "button_medium"
    if ratio >= 1.5:
        return "button_short"
    return "button"


def button(name, size, position, calls, children, components=()):
    sprite = button_sprite(size)
    return {"name": name, "position": list(position), "components": [
        rect(size),
        {"kind": "Image", "sprite": sprite},
        {"kind": "Button", "pressedSprite": sprite + "_pressed", "onClick": calls}, *components],
        "children": children}


def label_button(name, size, position, calls, label, font_size=40, components=()):
    return button(name, size, position, calls, [text("Text", [size[0] - 30, size[1] - 16], font_size, label)],
                  components)


def with_component(obj, component):
    obj["components"].append(component)
    return obj


def panel(name, size, position=(0, 0)):
    return {"name": name, "position": list(position), "components": [
        rect(size), {"kind": "Image", "sprite": "panel_wide"}]}


def dim():
    # Covers the page below, so none of its controls can be pressed while this one is open.
    return {"name": "Dim", "components": [stretch(), {"kind": "Image", "color": DIM}]}


def start_page():
    toggle_pages = [call("toggleStartPanel"), call("toggleOptionCanvasl")]
    return {"name": "StartPanel", "components": [stretch()], "children": [
        text("Title", [900, 200], 150, "Brindle", [0, 200], outline=4),
        # On the ground, which is anchored to the bottom edge.
        # In the colour the player picked (CreatureColorPreview follows the preference).
        with_component(image("Creature", "creature", [120, 120], [-400, 148], anchor=(0.5, 0)),
                       {"kind": "CreatureColorPreview"}),
        label_button("StartButton", [360, 96], [0, 35],
                     [call("loadAsyncScene", LEVEL_SELECT, f"{ROOT_NAME}/Loading", "LoadingScreen")], "Start", 50),
        button("MultiplayerButton", [96, 96], [240, 35],
               [call("loadAsyncScene", MULTIPLAYER_SETUP, f"{ROOT_NAME}/Loading", "LoadingScreen")],
               [image("Icon", "icon_multiplayer", [76, 76])]),
        label_button("OptionsButton", [360, 84], [0, -68], toggle_pages, "Options", 42),
        label_button("QuitButton", [360, 84], [0, -164], [call("ExitGame", target=ROOT_NAME, kind="ButtonController")],
                     "Quit", 42)]}


def switch_row(name, y, icon, operation, on_image=None, state_label=None, is_on=True, caption=None, caption_size=28):
    """A wooden plate that switches; its icon (music and sound: shown while on, over the
    crossed-out icon) and, to its right, the "On"/"Off" label, or a check box with the
    switch's caption after it. Label, box and caption belong to the plate and take clicks,
    so a press on any of them switches."""
    plate_children = []
    if on_image:
        plate_children.append(image("OffIcon", on_image, [62, 62]))
    plate_children.append(image("Icon", icon, [62, 62]))
    if state_label:
        plate_children.append(clickable(text("State", [110, 64], 40, "On" if is_on else "Off", [120, 0],
                                             alignment="MiddleLeft")))
    else:
        plate_children.append({"name": "Check", "position": [95, 0], "components": [
            rect([56, 56]), {"kind": "Image", "sprite": "check_box"}],
            "children": [image("Mark", "check_mark", [52, 52])]})
        # From the check box to the middle column's buttons.
        plate_children.append(clickable(text("Caption", [170, 64], caption_size, caption, [220, 0],
                                             alignment="MiddleLeft")))
    plate = {"name": "Plate", "position": [-100, 0], "components": [
        rect([90, 90]),
        {"kind": "Image", "sprite": "button"},
        {"kind": "Switch", "isOn": is_on, "targetGraphic": f"{OPTIONS_PATH}/Panel/{name}/Plate",
         **({} if state_label else {"graphic": f"{OPTIONS_PATH}/Panel/{name}/Plate/Check/Mark"}),
         "onValueChanged": [call(operation)]}], "children": plate_children}
    return {"name": name, "position": [-345, y], "components": [rect([290, 96])], "children": [plate]}


def clickable(obj):
    for component in obj["components"]:
        if component["kind"] == "Text":
            component["raycastTarget"] = True
    return obj


OPTIONS_PATH = f"{ROOT_NAME}/Options"
LANGUAGE_PATH = f"{OPTIONS_PATH}/LanguagePage"
COLOUR_PATH = f"{ROOT_NAME}/ColorPage"


def service_button(name, size, position, operation, icon, label=None, font_size=34):
    """A game-service button: an icon, and its label to the right of it when it has one."""
    if label is None:
        return button(name, size, position, [call(operation)], [image("Icon", icon, [60, 60])])
    icon_x = -size[0] / 2 + 40
    return button(name, size, position, [call(operation)], [
        image("Icon", icon, [52, 52], [icon_x, 0]),
        text("Text", [size[0] - 82, size[1] - 16], font_size, label, [29, 0])])


def key_choice_button(name, position, role, label):
    """Shows an extra key (W and Escape always work) and, clicked, waits for the key to take."""
    path = f"{OPTIONS_PATH}/Panel/{name}"
    return label_button(name, [310, 84], position, [call("Listen", target=path, kind="KeyChoice")], label, 26,
                        [{"kind": "KeyChoice", "role": role, "label": f"{path}/Text"}])


def options_page():
    toggle_pages = [call("toggleStartPanel"), call("toggleOptionCanvasl")]
    language_buttons = []
    for i, (number, name) in enumerate(LANGUAGES):
        x, y = (i % 3 - 1) * 270, 55 - (i // 3) * 115
        chosen = label_button(f"Language{number}", [250, 90], [x, y],
                              [call("SetGameLanguage", number), call("ChangeActiveLanguageButtons")], name, 36)
        # The current language's button cannot be pressed; it shows as chosen, tinted like a leaf.
        chosen["components"][2]["disabledColor"] = CHOSEN
        language_buttons.append(chosen)
    language_toggle = [call("Toggle", target=f"{OPTIONS_PATH}/Panel/LanguageButton", kind="PageToggle")]
    language_page = {"name": "LanguagePage", "active": False, "components": [stretch()], "children": [
        dim(), panel("Panel", [900, 580]),
        text("Title", [700, 70], 52, "Language", [0, 205]),
        *language_buttons,
        label_button("BackButton", [300, 84], [0, -190], language_toggle, "Back", 40)]}
    colour_toggle = [call("Toggle", target=f"{OPTIONS_PATH}/Panel/ColorButton", kind="PageToggle")]
    # Five rows a column, 95 units apart under the title, the lowest clear of the toast; the
    # panel is raised by `lift`, and its rows are placed from its centre.
    lift = 35
    rows = [y - lift for y in (190, 95, 0, -95, -190)]
    panel_obj = panel("Panel", [1060, 570], [0, lift])
    panel_obj["children"] = [
        text("Title", [440, 70], 52, "Options", [0, 270 - lift]),
        switch_row("Music", rows[0], "icon_music", "SaveMusicSetting", on_image="icon_music_off", state_label=True),
        switch_row("Sound", rows[1], "icon_sound", "SaveSoundSetting", on_image="icon_sound_off", state_label=True),
        switch_row("Control", rows[2], "icon_control", "SaveControlSetting", is_on=False, caption="Invert aim"),
        switch_row("ShotPath", rows[3], "icon_shot_path", "SaveShotPathSetting", caption="Shot path"),
        switch_row("ReduceMotion", rows[4], "icon_reduce_motion", "SaveReduceMotionSetting", is_on=False,
                   caption="Reduce motion", caption_size=24),
        label_button("LanguageButton", [310, 84], [30, rows[0]], language_toggle, "Language", 38,
                     [{"kind": "PageToggle", "page": LANGUAGE_PATH}]),
        label_button("ColorButton", [310, 84], [30, rows[1]], colour_toggle, "Color Change", 32,
                     [{"kind": "PageToggle", "page": COLOUR_PATH}]),
        label_button("BackButton", [310, 84], [30, rows[3]], toggle_pages, "Back", 40),
        key_choice_button("ShootKeyButton", [30, rows[4]], 0, "Shoot: W"),
        key_choice_button("BackKeyButton", [355, rows[4]], 1, "Back: Esc"),
        service_button("LogInButton", [310, 84], [355, rows[0]], "GoogleLogInButton", "icon_login", "Log In"),
        # Full width, so each language's word for save and load fits beside its icon.
        service_button("SaveButton", [310, 84], [355, rows[1]], "GooglePlaySaveButton", "icon_save", "Save"),
        service_button("LoadButton", [310, 84], [355, rows[2]], "GooglePlayLoadButton", "icon_load", "Load"),
        service_button("AchievementsButton", [150, 84], [275, rows[3]], "GooglePlayShowAchievmentButton",
                       "icon_trophy"),
        service_button("SavedGamesButton", [150, 84], [435, rows[3]], "GooglePlayShowSavedGamesButton", "icon_saves"),
        button("RateButton", [310, 84], [30, rows[2]], [call("RateGame", target=ROOT_NAME, kind="RateMe")],
               [image("Icon", "icon_rate", [60, 60])]),
        # Top right, clear of the toast along the bottom.
        text("SavedTime", [280, 40], 24, "", [370, 270 - lift], font=ARIAL, outline=0)]
    return {"name": "Options", "components": [{"kind": "Canvas", "enabled": False}],
            "children": [dim(), panel_obj, language_page]}


def colour_page():
    swatches = []
    for i, colour in enumerate(CREATURE_COLOURS):
        x, y = (i % 4 - 1.5) * 170, 85 - (i // 4) * 155
        swatches.append({"name": f"Frame{i}", "position": [x, y], "components": [
            rect([140, 140]), {"kind": "Image", "sprite": "swatch_frame", "raycastTarget": False}],
            "children": [image("Tile", "swatch_tile", [120, 120]), {"name": "Swatch", "components": [
                rect([104, 104]), {"kind": "Image", "sprite": "creature", "color": colour + [1]},
                {"kind": "Button", "onClick": [call("PickColor", i, COLOUR_PATH, "ColorPicker")]}]}]})
    picker = {"kind": "ColorPicker", "imageColorArray": [f"{COLOUR_PATH}/Frame{i}/Swatch" for i in range(8)]}
    colour_toggle = [call("Toggle", target=f"{OPTIONS_PATH}/Panel/ColorButton", kind="PageToggle")]
    return {"name": "ColorPage", "active": False, "components": [stretch(), picker], "children": [
        dim(), panel("Panel", [900, 580]),
        text("Title", [700, 70], 52, "Color Change", [0, 210]),
        *swatches,
        label_button("BackButton", [300, 84], [0, -190], colour_toggle, "Back", 40)]}


def toast():
    # Along the bottom of every page, below its lowest button even on the widest screens.
    return {"name": "Toast", "active": False, "position": [0, -264], "components": [
        rect([560, 56]), {"kind": "Image", "sprite": "panel_strip", "raycastTarget": False}],
            "children": [text("Text", [530, 46], 30, "")]}


def labels():
    p = OPTIONS_PATH + "/Panel"
    return {"startButtonText": f"{ROOT_NAME}/StartPanel/StartButton/Text",
            "optionsButtonText": f"{ROOT_NAME}/StartPanel/OptionsButton/Text",
            "optionsText": f"{p}/Title",
            "exitButtonText": f"{ROOT_NAME}/StartPanel/QuitButton/Text",
            "languageButtonText": f"{p}/LanguageButton/Text",
            "languageText": f"{LANGUAGE_PATH}/Title",
            "backButtonText": f"{p}/BackButton/Text",
            "backButtonTextTwo": f"{LANGUAGE_PATH}/BackButton/Text",
            "changeColorButton": f"{p}/ColorButton/Text",
            "changeColorText": f"{COLOUR_PATH}/Title",
            "backButtonColorText": f"{COLOUR_PATH}/BackButton/Text"}


def option():
    p = OPTIONS_PATH + "/Panel"
    fields = {
        "kind": "Option",
        "musicToggle": f"{p}/Music/Plate", "musicOnImage": f"{p}/Music/Plate/Icon", "musicText": f"{p}/Music/Plate/State",
        "soundToggle": f"{p}/Sound/Plate", "soundOnImage": f"{p}/Sound/Plate/Icon", "soundText": f"{p}/Sound/Plate/State",
        "controlToggle": f"{p}/Control/Plate",
        "treeFont": TREE_FONT,
        "startPanel": f"{ROOT_NAME}/StartPanel", "optionCanvas": OPTIONS_PATH,
        "buttonLanguageArray": [f"{LANGUAGE_PATH}/Language{n}" for n, _ in LANGUAGES],
        "achievmentButton": f"{p}/AchievementsButton",
        "SavedToast": f"{ROOT_NAME}/Toast", "toastText": f"{ROOT_NAME}/Toast/Text",
        "savedTime": f"{p}/SavedTime"}
    fields.update(labels())
    fields.update({
        "googlePlayLogButton": f"{p}/LogInButton", "googlePlayLogText": f"{p}/LogInButton/Text",
        "googlePlaySaveButton": f"{p}/SaveButton", "googlePlaySaveText": f"{p}/SaveButton/Text",
        "googlePlayLoadButton": f"{p}/LoadButton", "googlePlayLoadText": f"{p}/LoadButton/Text",
        "saveImage": f"{p}/SaveButton/Icon", "loadImage": f"{p}/LoadButton/Icon",
        "shotPathToggle": f"{p}/ShotPath/Plate",
        "controlText": f"{p}/Control/Plate/Caption", "shotPathText": f"{p}/ShotPath/Plate/Caption",
        "reduceMotionToggle": f"{p}/ReduceMotion/Plate", "reduceMotionText": f"{p}/ReduceMotion/Plate/Caption"})
    return fields


def scene():
    loading = {"name": "Loading", "components": [
        {"kind": "Canvas", "enabled": False, "sortingOrder": 100},
        {"kind": "LoadingScreen", "loadCanvas": f"{ROOT_NAME}/Loading", "image": f"{ROOT_NAME}/Loading/LoadingImage"}],
        "children": [{"name": "LoadingImage", "active": False,
                      "components": [stretch(), {"kind": "Image", "sprite": "loading"}]}]}
    root = {"name": ROOT_NAME, "components": [{"kind": "Canvas"}, option(), {"kind": "ButtonController"},
                                              {"kind": "RateMe"}],
            "children": [
                {"name": "Background", "components": [stretch(), {"kind": "Image", "sprite": "sky",
                                                                  "raycastTarget": False}]},
                {"name": "Hills", "position": [0, 110], "components": [
                    rect([0, 220], (0, 0)) | {"anchorMax": [1, 0]},
                    {"kind": "Image", "sprite": "hills", "raycastTarget": False}]},
                {"name": "Ground", "position": [0, 45], "components": [
                    rect([0, 90], (0, 0)) | {"anchorMax": [1, 0]},
                    {"kind": "Image", "sprite": "ground", "raycastTarget": False}]},
                start_page(), options_page(), colour_page(), toast(), loading]}
    return {"objects": [{"prefab": "GameManagers"},
                        {"name": "Main Camera", "position": [0, 0, -10],
                         "components": [{"kind": "Camera", "orthographicSize": 5}]},
                        {"name": "Translations", "components": [{"kind": "CSVReader"}]},
                        # Every visit of the start screen plans the two reminders anew.
                        {"name": "Reminders", "components": [{"kind": "NotificationManager"}]},
                        root]}


def main():
    SCENE.write_text(json.dumps(scene(), indent=1, ensure_ascii=False) + "\n")
    print("wrote", SCENE.relative_to(ROOT))


if __name__ == "__main__":
    main()
