/*
 * Checks the GetGamepadInfo effect: first its vocabulary entry and documented text, then the exact
 * info lines it logs with no pad attached and with two differently shaped pads. Every case
 * detaches any pad before it starts, so no case sees the previous case's pad.
 */
#include "EffectVocabulary.h"
#include "EffectsFixture.h"

#include "qsf/input/InputSystem.h"
#include "scenario/effect/gamepad/GamepadEffects.h"

#include <string>
#include <vector>

namespace
{

using GamepadEffectsTest = effects_testing::EffectsFixture;

TEST_F(GamepadEffectsTest, GetGamepadInfoHasNoParameters)
{
    effects_testing::expectVocabulary<script::GamepadEffects>({{"GetGamepadInfo", "InputEvents", ""}});
    effects_testing::expectDocumentedTexts<script::GamepadEffects>(
        {{"GetGamepadInfo", "Sets the rotation", {}}});
}

TEST_F(GamepadEffectsTest, GetGamepadInfoLogsTheControllerItsButtonsAndItsAxes)
{
    // Each case attaches a pad with this many buttons and axes (a negative button count attaches
    // none) and lists the info lines the run must log, in order.
    struct Case
    {
        int buttons;
        int axes;
        std::vector<std::string> lines;
    };
    // With two buttons, the pressed button 1 shows a 1 after its name. With one button, index 1
    // has no line of its own, and the two axes show 0 and -0.25 in its place.
    const std::vector<Case> cases = {
        {-1, 0, {"no gamepad was found!"}},
        {2,
         0,
         {"Joystick was found with the Id: 0 and the vendor Wireless Gamepad ", "these buttons where found ",
          "0Name -Button1- Is Pressed; 0 Description -Button 1-",
          "1Name -Button2- Is Pressed; 1 Description -Button 2-"}},
        {1,
         2,
         {"Joystick was found with the Id: 0 and the vendor Wireless Gamepad ", "these buttons where found ",
          "0Name -Button1- Is Pressed; 0 Description -Button 1-",
          "0Name -X- Is Pressed; 0 Description -X axis-",
          "1Name -Y- Is Pressed; -0.25 Description -Y axis-"}},
    };
    for (const Case& c : cases)
    {
        qsf::OisManager& ois = host().getInputSystem().getOisManager();
        // The pad from the previous case must go, or the "no gamepad" case would still find one.
        ois.detachGamepad();
        if (c.buttons >= 0)
        {
            qsf::Gamepad& pad = ois.attachGamepad("Wireless Gamepad", static_cast<std::size_t>(c.buttons),
                                                  static_cast<std::size_t>(c.axes));
            // Button 1 and axis 1 are set in every case, so the expected lines show where those
            // values land for each pad shape.
            pad.setButton(1, true);
            pad.setAxis(1, -0.25f);
        }
        // Clearing first leaves only this run's lines for infoLines to compare.
        log().clear();
        run({"GetGamepadInfo"});
        EXPECT_EQ(infoLines(), c.lines) << c.buttons << " buttons";
    }
}

} // namespace
