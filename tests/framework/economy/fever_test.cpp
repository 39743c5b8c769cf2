/*
 * Drives a fever meter through its model and, in some tests, through a view bound to that model. A
 * test builds settings from JSON text, hands them to a model whose four events write into the
 * fixture's log, fills the meter with AddValue and starts the fever with Activate or a button
 * press. Two clocks matter: Update, called by hand, drains the meter, while Run advances the
 * frames on which the fever's timer lives. A view gets CreateSetup once and then Initialize, which
 * can be called again to bind it to another model.
 */
#include "economy_test.h"
#include "framework/economy/fever/fever_mode_ui_element.h"
#include "framework/save/tolmira_save.h"

namespace framework {
namespace {

class FeverTest : public EconomyTest {
protected:
    /// Settings of a meter of 100 that drains 10 a second, with two fevers of 2 s; `extra` adds or replaces fields.
    Ref<FeverModeSettings> Settings(const std::string& extra = "") {
        // A default is left out when `extra` names the same key in quotes, so the object never
        // holds that key twice: with "feverDuration": 0.5 in `extra`, the default of 2 is not
        // written. `extra` is pasted in front of the closing brace and must therefore begin with a
        // comma.
        std::string fields = R"("class": "FeverModeSettings")";
        for (const auto& [key, value] : {std::pair{"maxValue", "100"},
                                         {"valueDecreasePerSecond", "10"},
                                         {"maxActivationCount", "2"},
                                         {"feverDuration", "2"}})
            if (extra.find(fmt::format("\"{}\"", key)) == std::string::npos)
                fields += fmt::format(R"(, "{}": {})", key, value);
        // The counter gives each call its own path, Test/Fever1, then Test/Fever2, so two models
        // in one test do not share a settings asset.
        const std::string path = "Test/Fever" + std::to_string(++_count);
        AddContent(path + ".asset", "{" + fields + extra + "}");
        return Load<FeverModeSettings>(path);
    }

    // The callbacks are attached before Initialize, so an event raised during it would show up in
    // the log too. The log keeps the order in which events of different kinds arrive, and a second
    // model in the same test writes into the same log.
    Owned<FeverModeInfo> Model(Ref<FeverModeSettings> settings) {
        auto model = MakeOwned<FeverModeInfo>(std::move(settings));
        model->OnReadyToActivate.Add(Note("ready"));
        model->OnActivated.Add(Note("on"));
        model->OnFinished.Add(Note("off"));
        model->OnActivationCountEmptied.Add(Note("empty"));
        model->Initialize();
        return model;
    }

    /// A meter whose looks are objects called On, Ready and Empty, with a countdown bar and a text of seconds left.
    Ref<FeverModeUiElement> View(const std::string& activation = R"({"class": "FeverModeActivationUiBar",
                                                                     "barImage": "@Countdown"})") {
        // The switcher toggles the child called Look and not the named object itself, which is why
        // IsOn asks the child. Doubled braces come out of fmt as single ones.
        auto look = [](const char* name) {
            return fmt::format(R"("{0}": {{"SwitchableUiGoElement": {{"gameObjectsSwitcher": {{"enabledGameObjects":
                                  ["@{0}/Look"]}}}}, "children": {{"Look": {{}}}}}})",
                               name);
        };
        // Ready is written out here instead of coming from `look`, because its Look child also has
        // to hold the Go button that starts the fever.
        return Spawn(fmt::format(
                         R"({{"FeverModeUiElement": {{"progressImage": "@Fill", "activateSwitchable": "@On",
                 "readyActivateSwitchable": "@Ready", "emptySwitchable": "@Empty", "activateButton": "@Ready/Look/Go",
                 "activationImpl": {}}},
                "children": {{"Fill": {{"Image": {{}}}}, "Countdown": {{"Image": {{}}}},
                              "Left": {{"Label": {{}}, "TextUniversal": {{}}}}, {}, {},
                              "Ready": {{"SwitchableUiGoElement": {{"gameObjectsSwitcher": {{"enabledGameObjects":
                                  ["@Ready/Look"]}}}}, "children": {{"Look": {{"children": {{"Go": {{"Button": {{}}}}}}}}}}}}}}}})",
                         activation, look("On"), look("Empty")))
            ->GetComponent<FeverModeUiElement>();
    }

    static bool IsOn(const Ref<FeverModeUiElement>& view, const char* look) {
        return view->GetSceneObject().Find(std::string(look) + "/Look")->IsActiveSelf();
    }
    static float Fill(const Ref<FeverModeUiElement>& view, const char* image) {
        return view->GetSceneObject().Find(image)->GetComponent<Image>()->FillAmount();
    }
    // Raises the click event directly, without asking whether the button can be seen. That lets a
    // test press while the ready look is hidden, so a refusal has to come from the code behind the
    // button.
    static void Press(const Ref<FeverModeUiElement>& view) {
        view->GetSceneObject().Find("Ready/Look/Go")->GetComponent<Button>()->OnClick.Raise();
    }

    int _count = 0;
};

TEST_F(FeverTest, AFullMeterWaitsReadyAndDrainsOnlyWhenAllowedTo) {
    struct Case {
        bool canDecreaseOnMax;
        float valueAfterHalfASecond;
        bool isStillReady;
    };
    // Adding 120 stops at the maximum of 100. Half a second at 10 a second then takes off 5, but
    // only where draining from the maximum is allowed: 95, and no longer ready.
    for (const Case& test : {Case{false, 100, true}, Case{true, 95, false}}) {
        Owned<FeverModeInfo> model = Model(Settings(fmt::format(R"(, "canDecreaseOnMax": {})", test.canDecreaseOnMax)));
        model->AddValue(120);
        EXPECT_EQ(model->CurrentValue(), 100);
        EXPECT_TRUE(model->AllowActivation());
        EXPECT_EQ(TakeLog(), std::vector<std::string>{"ready"});
        model->Update(0.5f);
        EXPECT_EQ(model->CurrentValue(), test.valueAfterHalfASecond) << test.canDecreaseOnMax;
        EXPECT_EQ(model->AllowActivation(), test.isStillReady);
        // Losing readiness raises none of the four events, so a listener that needs to know has to
        // ask AllowActivation.
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

TEST_F(FeverTest, TheMeterNeitherFillsNorDrainsDuringAFeverAndEmptiesAtItsEnd) {
    Owned<FeverModeInfo> model = Model(Settings());
    // The value is held at 0 from below, just as it is held at the maximum from above.
    model->AddValue(-5);
    EXPECT_EQ(model->CurrentValue(), 0);
    model->AddValue(100);
    model->Activate();
    // Neither call may move the meter while the fever runs: 30 would be added and 10 drained
    // otherwise. The Update does not count towards the fever's 2 s either, as the fever is still
    // on after a further 1.9 s of Run.
    model->AddValue(30);
    model->Update(1);
    EXPECT_EQ(model->CurrentValue(), 100);
    Run(1.9f);
    EXPECT_TRUE(model->IsActive());
    Run(0.2f);
    EXPECT_FALSE(model->IsActive());
    EXPECT_EQ(model->CurrentValue(), 0);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ready", "on", "off"}));
    // Filling works again as soon as the fever has ended, starting from the emptied meter.
    model->AddValue(30);
    EXPECT_EQ(model->CurrentValue(), 30);
}

TEST_F(FeverTest, DisablingStopsTheTimerButNotTheFever) {
    Owned<FeverModeInfo> model = Model(Settings());
    model->AddValue(70);
    // Clear empties a partly filled meter without raising an event; the log below holds only what
    // the later fill and activation caused.
    model->Clear();
    EXPECT_EQ(model->CurrentValue(), 0);
    model->AddValue(100);
    model->Activate();
    model->Disable();
    EXPECT_FALSE(model->ActivationTimer());
    // Three seconds would have outlasted the fever of 2 s. With the timer gone nothing ends it, so
    // no "off" is logged.
    Run(3);
    EXPECT_TRUE(model->IsActive());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ready", "on"}));
    // Until its owner ends it, the meter stays where the fever found it.
    model->Update(1);
    EXPECT_EQ(model->CurrentValue(), 100);
    // Ending the fever by hand leaves the value alone, unlike a fever that runs out: one second of
    // draining leads from 100 to 90, not to 0.
    model->SetIsActive(false);
    model->Update(1);
    EXPECT_EQ(model->CurrentValue(), 90);
}

TEST_F(FeverTest, AnAutomaticFeverStartsInsideTheWriteThatFillsTheMeter) {
    Owned<FeverModeInfo> model = Model(Settings(R"(, "isAutoActive": true)"));
    model->AddValue(60);
    EXPECT_THAT(TakeLog(), IsEmpty());
    // 60 and 40 reach 100 exactly, which is enough. "ready" comes before "on" although both are
    // raised inside this one call, and the activation is taken off the count at the start of the
    // fever: 2 becomes 1.
    model->AddValue(40);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ready", "on"}));
    EXPECT_TRUE(model->IsActive());
    EXPECT_EQ(model->ActivationCountLeft(), 1);
}

TEST_F(FeverTest, TheFeverRunsOnTheClockItsSettingsName) {
    struct Case {
        const char* updateType;
        bool isActiveAfterAPausedSecond;
    };
    // At a time scale of 0 the default clock stands still, so its fever of 0.5 s outlives the
    // paused second, while the unscaled one runs out during it.
    for (const Case& test : {Case{"Default", true}, Case{"Unscaled", false}}) {
        Owned<FeverModeInfo> model =
            Model(Settings(fmt::format(R"(, "feverDuration": 0.5, "durationUpdateType": "{}")", test.updateType)));
        model->AddValue(100);
        model->Activate();
        Time::SetScale(0);
        Run(1);
        EXPECT_EQ(model->IsActive(), test.isActiveAfterAPausedSecond) << test.updateType;
        // Restoring the scale lets the default fever finish within the next second, and keeps the
        // pause from reaching the next pass.
        Time::SetScale(1);
        Run(1);
        EXPECT_FALSE(model->IsActive());
    }
}

TEST_F(FeverTest, TheCountLeftIsSavedUnderItsKeyAndSurvivesARestart) {
    const std::string saveKey = R"(, "saveKey": "arena")";
    TolmiraSave::Instance();
    {
        // The inner scope destroys this model before the restart, so the count of 1 that the
        // second model reports must come from the save.
        Owned<FeverModeInfo> model = Model(Settings(saveKey));
        EXPECT_EQ(model->ActivationCountLeft(), 2);
        model->AddValue(100);
        model->Activate();
        Run(2.1f);
        EXPECT_EQ(FeverModeSettingsSaveData::ActivationCount->GetValueSave("arena"), 1);
    }
    // Drops what the first model logged, so that the check below covers the second model's fever
    // alone.
    TakeLog();
    Restart();
    TolmiraSave::Instance();
    Owned<FeverModeInfo> model = Model(Settings(saveKey));
    EXPECT_EQ(model->ActivationCountLeft(), 1);
    const Ref<FeverModeUiElement> view = View();
    view->CreateSetup();
    view->Initialize(model.Get());
    EXPECT_FALSE(IsOn(view, "Empty"));
    model->AddValue(100);
    Press(view);
    Run(2.1f);
    // The last activation is spent when the fever starts, but "empty" is announced only after
    // "off", when that fever has run its 2 s.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"ready", "on", "off", "empty"}));
    EXPECT_TRUE(IsOn(view, "Empty"));

    // Without a key, every model starts with the maximum, and nothing is stored.
    Owned<FeverModeInfo> unsaved = Model(Settings());
    EXPECT_EQ(unsaved->ActivationCountLeft(), 2);
    // Resetting a count that has no key must not create an entry: the store still holds one, that
    // of "arena".
    unsaved->Settings()->ResetActivationCount();
    EXPECT_EQ(FeverModeSettingsSaveData::ActivationCount->size(), 1);
}

TEST_F(FeverTest, TheButtonStartsAFeverOnlyWhenOneCanStart) {
    Owned<FeverModeInfo> model = Model(Settings(R"(, "maxActivationCount": 1)"));
    const Ref<FeverModeUiElement> view = View();
    view->CreateSetup();
    view->Initialize(model.Get());
    // The button lies under the ready look, which shows only once the meter is full.
    EXPECT_FALSE(IsOn(view, "Ready"));
    model->AddValue(100);
    EXPECT_TRUE(IsOn(view, "Ready"));
    Press(view);
    EXPECT_TRUE(model->IsActive());
    EXPECT_TRUE(IsOn(view, "On"));
    EXPECT_FALSE(IsOn(view, "Ready"));
    // A press during the fever changes nothing, and the count stays at 0.
    Press(view);
    EXPECT_EQ(model->ActivationCountLeft(), 0);
    Run(2.1f);
    // The meter is full again, so only the spent count can be what refuses the next press.
    model->SetCurrentValue(100);
    Press(view);
    EXPECT_FALSE(model->IsActive());
    EXPECT_EQ(model->ActivationCountLeft(), 0);
    EXPECT_FALSE(IsOn(view, "On"));
}

TEST_F(FeverTest, AViewShowsTheStateThatItsModelIsIn) {
    Owned<FeverModeInfo> model = Model(Settings());
    model->AddValue(100);
    model->Activate();
    Run(0.5f);
    const Ref<FeverModeUiElement> view = View();
    view->CreateSetup();
    // The model's events were raised before the view existed, so the view has to read the current
    // state when it is bound. With 0.5 s of 2 s gone, the countdown shows 1.5 / 2 = 0.75.
    view->Initialize(model.Get());
    EXPECT_TRUE(IsOn(view, "On"));
    EXPECT_FALSE(IsOn(view, "Ready"));
    EXPECT_FALSE(IsOn(view, "Empty"));
    EXPECT_FLOAT_EQ(Fill(view, "Fill"), 1);
    EXPECT_NEAR(Fill(view, "Countdown"), 0.75f, 0.01f);

    Owned<FeverModeInfo> ready = Model(Settings());
    ready->AddValue(100);
    view->Initialize(ready.Get());
    EXPECT_FALSE(IsOn(view, "On"));
    EXPECT_TRUE(IsOn(view, "Ready"));
    // The first model is no longer followed.
    Run(2);
    EXPECT_TRUE(IsOn(view, "Ready"));
}

TEST_F(FeverTest, TheCountdownsFollowTheRunningFever) {
    Owned<FeverModeInfo> model = Model(Settings());
    const Ref<FeverModeUiElement> bar = View();
    const Ref<FeverModeUiElement> text =
        View(R"({"class": "FeverModeActivationUiTimeLeft", "text": "@Left", "textFormat": "{0} s"})");
    for (const Ref<FeverModeUiElement>& view : {bar, text}) {
        view->CreateSetup();
        view->Initialize(model.Get());
    }
    model->AddValue(100);
    // Both views are bound to one model, so a press in the bar's view starts the text's countdown
    // as well. The two checks that follow run before another frame, so the start value has to be
    // shown at once.
    Press(bar);
    EXPECT_FLOAT_EQ(Fill(bar, "Countdown"), 1);
    EXPECT_EQ(text->GetSceneObject().Find("Left")->GetComponent<TextUniversal>()->Text(), "2.00 s");
    Run(0.5f);
    const std::string left = text->GetSceneObject().Find("Left")->GetComponent<TextUniversal>()->Text();
    EXPECT_THAT(left, testing::MatchesRegex(R"(1\.[0-9][0-9] s)"));
    // The four characters taken are the number without its unit, such as "1.50"; the tolerance
    // leaves room for the length of the frames.
    EXPECT_NEAR(ParseFloat(left.substr(0, 4)).value_or(0), 1.5f, 0.05f);
    Run(1.6f);
    EXPECT_FLOAT_EQ(Fill(bar, "Countdown"), 0);
    EXPECT_FALSE(IsOn(bar, "On"));
}

TEST_F(FeverTest, AMeterWithoutAPositiveMaximumIsRefused) {
    for (const char* max : {"0", "-5"}) {
        AddContent("Test/Flat.asset", fmt::format(R"({{"class": "FeverModeSettings", "maxValue": {}}})", max));
        // The load sits in a lambda because the matcher has to call it itself to catch the
        // exception.
        EXPECT_THAT([] { Load<FeverModeSettings>("Test/Flat"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("\"maxValue\" must be above 0")));
    }
}

} // namespace
} // namespace framework
