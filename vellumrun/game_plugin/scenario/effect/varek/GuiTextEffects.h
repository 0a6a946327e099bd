/*
 * Declares the records that the text, letter-box, subtitle, choice-dialogue, player-control and
 * translation effects keep once parsed. Each record is an Effect whose Parameter fields are
 * resolved later, when the effect runs. There is one factory per record that builds it from a
 * script line's tokens. The effect table in ScenarioEffects_Varek.cpp pairs each factory with its
 * keyword and its runner.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

#include <cstdint>

namespace script::varek
{

struct ShowTextEffect : Effect
{
    Parameter elementId;
    float fadeTime = 7.0f;
    float totalTime = 7.0f;
    Parameter style;
    Parameter message;
    Parameter activateTrigger;
    // 0 fades the text in and out, any other value types it.
    std::int32_t effectMode = 1;
};

struct ShowLetterBoxesEffect : Effect
{
    bool enable = false;
};

struct ShowSubtitleEffect : Effect
{
    bool enable = false;
    Parameter text;
    Parameter textStyle;
    Parameter pictureSource;
    Parameter pictureStyle;
};

struct ShowChoiceDialogueEffect : Effect
{
    Parameter headline;
    Parameter text;
    Parameter button1Name;
    Parameter button1Trigger;
    Parameter button2Name;
    Parameter button2Trigger;
};

struct DisablePlayerControlEffect : Effect
{
    bool enable = false;
};

// Each field is 1 (block or show), 0 (release or hide) or -1 (leave as it is).
struct SetPlayerControlEffect : Effect
{
    std::int32_t inputBlocked = -1;
    std::int32_t cameraMoveBlocked = -1;
    std::int32_t cameraRotateBlocked = -1;
    std::int32_t hideMenu = -1;
    std::int32_t showCursor = -1;
    std::int32_t cameraZoomBlocked = -1;
};

struct TranslateStringEffect : Effect
{
    Parameter text;
    Parameter outputStringVar;
    Parameter context;
};

// Each factory hands back its new record as a plain Effect pointer; the caller learns its type
// only from the table entry that pairs it with a runner.
Effect* createShowText(const Tokens& tokens);
Effect* createShowLetterBoxes(const Tokens& tokens);
Effect* createShowSubtitle(const Tokens& tokens);
Effect* createShowChoiceDialogue(const Tokens& tokens);
Effect* createDisablePlayerControl(const Tokens& tokens);
Effect* createSetPlayerControl(const Tokens& tokens);
Effect* createTranslateString(const Tokens& tokens);

} // namespace script::varek
