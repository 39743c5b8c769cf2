// A template with a little of everything that the engine draws. Its button, "Ui/Button", sits at the bottom centre.
#pragma once

namespace engine {

// Holds one JSON scene whose parts refer to each other by name, so a renamed child must be changed
// in both places. The Canvas names its camera as "@Camera", and the tracks of the Wave clip are
// called body, arm_right and face like the robot's children. The face track's "angry" goes with
// the skin entry "face.angry", while the face itself starts with face_calm. The Stripe is 800 wide
// inside a masked Window of 300, which gives the mask something to cut off. The raw string ends at
// the first closing bracket followed by a quote, so no text in it may contain that pair.
constexpr const char* SampleScene = R"({"EventSystem": {}, "children": {
  "Camera": {"position": [0, 0, -10], "Camera": {"orthographicSize": 6, "backgroundColor": "$sky"}},
  "Line": {"LineRenderer": {"positions": [[-2.5, 2.4, 0], [-1, 1.6, 0], [1, 1.6, 0], [2.5, 2.4, 0]], "width": 0.2,
                            "startColor": "$orange", "endColor": "$purple", "hasRoundEnds": true}},
  "Stars": {"position": [1.8, 3.4], "ParticleSystem": {
    "sprites": ["Art/Effects/star"], "colors": ["$yellow", "$white"], "rate": 30, "loop": true,
    "direction": [30, 150], "speed": [2, 4], "gravity": 6, "lifetime": 0.8, "size": [0.2, 0.4], "spin": [-200, 200]}},
  "Robot": {"position": [-0.8, 3.6], "scale": 2, "SortingGroup": {},
    "Skeleton": {"skin": "Red", "skins": {"Red": {"face.angry": "Art/Characters/RobotRed/face_angry"}}},
    "Animator": {"graph": {"layers": {"Base": {"states": {"Wave": {"clip": {"length": 1, "loop": true, "tracks": {
      "body": {"rotation": [0, 8, 0]}, "arm_right": {"rotation": [0, 90, 0]}, "face": {"sprite": "angry"}}}}}}}}},
    "children": {
      "foot_left": {"position": [-0.14, -0.275], "SpriteRenderer": {"sprite": "Art/Characters/Robot/foot"}},
      "foot_right": {"position": [0.14, -0.275], "SpriteRenderer": {"sprite": "Art/Characters/Robot/foot"}},
      "body": {"position": [0, -0.3], "SpriteRenderer": {"sprite": "Art/Characters/RobotRed/body", "sortingOrder": 1},
        "children": {
          "arm_left": {"position": [-0.275, 0.275], "rotation": -42,
                       "SpriteRenderer": {"sprite": "Art/Characters/Robot/arm"}},
          "arm_right": {"position": [0.275, 0.275], "rotation": 42,
                        "SpriteRenderer": {"sprite": "Art/Characters/Robot/arm"}},
          "face": {"position": [0, 0.3],
                   "SpriteRenderer": {"sprite": "Art/Characters/RobotRed/face_calm", "sortingOrder": 2}}}}}},
  "Ui": {"Canvas": {"camera": "@Camera", "sortingLayer": "Gui"}, "children": {
    "Panel": {"position": [0, -230], "RectTransform": [900, 700], "Image": {"sprite": "Art/UI/panel"}, "children": {
      "Window": {"position": [0, 150], "RectTransform": 300, "Mask": {"showsGraphic": true},
        "Image": {"sprite": "Art/UI/circle", "color": "$night"},
        "children": {"Stripe": {"RectTransform": [800, 120], "Image": {"color": "#00ff00"}}}},
      "Text": {"position": [0, 70], "RectTransform": {"anchor": "Bottom", "size": [760, 240]}, "Label": {
        "text": "Runaway robots have taken <color=#d23a4f>every street</color>, and this line wraps to say so.",
        "fontSize": 60, "wraps": true, "color": "$ink"}}}},
    "Button": {"position": [0, 100], "RectTransform": {"anchor": "Bottom", "size": [480, 180]}, "Button": {},
      "Image": {"sprite": "Art/UI/button_green", "raycastTarget": true}, "children": {
        "Text": {"position": [0, 12], "Label": {"text": "Play", "fontSize": 84, "outline": 0.08,
                                                "outlineColor": "$ink"}}}}}}}})";

} // namespace engine
