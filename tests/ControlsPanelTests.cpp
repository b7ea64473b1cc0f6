/*
 * Checks the editor's controls panel against a real processor: on opening, the panel's children,
 * layout and painting must match fixed expectations. Host parameter changes, set on the message
 * thread or on another thread, must reach the controls and post a message to the editor's strip.
 * The theme and manual buttons are exercised through posted clicks. Each test builds an editor
 * with open() over the fixture's processor inside a temporary home, and uses mark() to put "-" in
 * the strip before an action, so the action's message shows as a change. The fixture puts the
 * global palette back when it is torn down.
 */
#include "editor/DuckPalette.h"
#include "editor/PluginEditor.h"
#include "processor/PluginProcessor.h"

#include "ImageTestUtils.h"
#include "MessagePump.h"
#include "PanelTestUtils.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
    // What the control bound to the on/off or rate parameter shows.
    juce::String controlText (ControlsPanel& panel, const juce::String& id)
    {
        // Only the on and rate parameters are passed in; every id other than on reads the rate
        // box.
        return id == ParamIDs::on ? panel.duckButton.getButtonText() : panel.rateBox.getText();
    }

    // A button click as JUCE delivers it: posted, then handled by the message loop.
    void click (juce::Button& button, const std::function<bool()>& handled)
    {
        // triggerClick only posts the click, so nothing has happened until the message loop runs;
        // the loop is pumped for at most 2000 ms until the caller's condition holds.
        button.triggerClick();
        EXPECT_TRUE (pumpMessagesUntil (handled, 2000));
    }

    juce::String storedTheme (const TempHome& home)
    {
        // A missing or unreadable file gives "no file" and a missing entry gives "no value", so
        // neither can pass for a stored theme.
        const auto xml = juce::parseXML (home.settingsFile());
        if (xml == nullptr)
            return "no file";
        // The entry is the child whose name attribute is "theme"; its value is held in the val
        // attribute.
        auto* value = xml->getChildByAttribute ("name", "theme");
        return value != nullptr ? value->getStringAttribute ("val") : "no value";
    }

    struct ControlsPanelTest : ::testing::Test
    {
        ~ControlsPanelTest() override
        {
            // The editor is destroyed before the palette global is restored, so it never sees the
            // restored palette.
            editor.reset();
            currentPalette = savedPalette;
        }

        ControlsPanel& open()
        {
            // Calling open() again replaces the earlier editor, which the loops below rely on to
            // start each pass fresh.
            editor = std::make_unique<TamberlowAudioProcessorEditor> (processor);
            return editor->controlsPanel;
        }

        juce::String shown() const { return editor->messageStrip.messageLabel.getText(); }

        // Puts a marker in the strip, so that a message posted afterwards shows as a change.
        void mark() { editor->showMessage ("-"); }

        // Declared first, so it is built before the processor and editor and outlives both.
        const TempHome home;
        // Captured when the fixture is built, before any test switches the palette.
        const DuckPalette* savedPalette = currentPalette;
        TamberlowAudioProcessor processor;
        std::unique_ptr<TamberlowAudioProcessorEditor> editor;
    };
}

TEST_F (ControlsPanelTest, OpeningPostsNothingAndShowsTheParameters)
{
    for (const bool duckOn : { true, false })
    {
        SCOPED_TRACE (duckOn ? "duckon on" : "duckon off");
        // Set before open(), so the editor is built on this state rather than following a change.
        setFromHost (processor, ParamIDs::on, duckOn ? 1.0f : 0.0f);
        auto& panel = open();

        // The attachments ran the callbacks while the editor was being built; none of it reached the strip.
        EXPECT_EQ (shown(), "");
        EXPECT_EQ (editor->currentMessage, "");
        EXPECT_EQ (editor->messageTicks, 0);

        EXPECT_EQ (panel.duckButton.getToggleState(), duckOn);
        EXPECT_EQ (panel.duckButton.getButtonText(), duckOn ? "On" : "Off");

        EXPECT_EQ (panel.rateBox.getText(), "1/4");
        EXPECT_EQ (panel.rateBox.getSelectedId(), 3);
        ASSERT_EQ (panel.rateBox.getNumItems(), 5);
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ (panel.rateBox.getItemId (i), i + 1);
            EXPECT_EQ (panel.rateBox.getItemText (i), rateChoices[(size_t) i]);
        }

        // The knobs hold the parameters' float values widened to double, so the float-rounded
        // defaults compare exactly.
        EXPECT_EQ (panel.depthKnob.getValue(), (double) 0.79999995f);
        EXPECT_EQ (panel.attackKnob.getValue(), 2.0);
        EXPECT_EQ (panel.releaseKnob.getValue(), 45.0);
        EXPECT_EQ (panel.shapeKnob.getValue(), (double) -0.40000004f);
    }
}

TEST_F (ControlsPanelTest, ChildrenInOrderWithTheirSettings)
{
    auto& panel = open();

    juce::Component* const order[] = { &panel.duckButton,   &panel.rateLabel,  &panel.rateBox,     &panel.depthKnob,
                                       &panel.depthLabel,   &panel.attackKnob, &panel.attackLabel, &panel.releaseKnob,
                                       &panel.releaseLabel, &panel.shapeKnob,  &panel.shapeLabel,  &panel.themeButton,
                                       &panel.manualButton };

    // Children are checked by index, so any reordering or added child fails here.
    ASSERT_EQ (panel.getNumChildComponents(), 13);
    for (int i = 0; i < 13; ++i)
    {
        EXPECT_EQ (panel.getChildComponent (i), order[i]) << i;
        EXPECT_TRUE (order[i]->isVisible()) << i;
        EXPECT_EQ (order[i]->getName(), "") << i;
    }

    EXPECT_TRUE (panel.duckButton.getClickingTogglesState());
    EXPECT_EQ (panel.rateLabel.getText(), "Rate:");
    EXPECT_EQ (panel.rateLabel.getJustificationType(), juce::Justification (juce::Justification::centredLeft));
    EXPECT_EQ (panel.themeButton.getButtonText(), "Dark");
    EXPECT_EQ (panel.manualButton.getButtonText(), "Read the manual");

    struct Knob
    {
        juce::Slider& knob;
        juce::Label& label;
        const char* name;
        double min, max, interval;
    };
    const Knob knobs[] = {
        { panel.depthKnob, panel.depthLabel, "Depth", 0.0, 1.0, 0.01 },
        { panel.attackKnob, panel.attackLabel, "Attack", 0.5, 20.0, 0.1 },
        { panel.releaseKnob, panel.releaseLabel, "Release", 5.0, 95.0, 0.5 },
        { panel.shapeKnob, panel.shapeLabel, "Shape", -1.0, 1.0, 0.01 },
    };

    for (const auto& k : knobs)
    {
        SCOPED_TRACE (k.name);
        EXPECT_EQ (k.knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_EQ (k.knob.getTextBoxPosition(), juce::Slider::NoTextBox);
        // Both angles are float products of pi and compared exactly, so the panel must compute
        // them the same way.
        EXPECT_EQ (k.knob.getRotaryParameters().startAngleRadians, juce::MathConstants<float>::pi * 1.2f);
        EXPECT_EQ (k.knob.getRotaryParameters().endAngleRadians, juce::MathConstants<float>::pi * 2.8f);
        EXPECT_TRUE (k.knob.getRotaryParameters().stopAtEnd);

        // The attachment gave the knob the parameter's range and steps.
        EXPECT_FLOAT_EQ ((float) k.knob.getMinimum(), (float) k.min);
        EXPECT_FLOAT_EQ ((float) k.knob.getMaximum(), (float) k.max);
        EXPECT_FLOAT_EQ ((float) k.knob.getInterval(), (float) k.interval);

        EXPECT_EQ (k.label.getText(), k.name);
        EXPECT_EQ (k.label.getJustificationType(), juce::Justification (juce::Justification::centred));
    }
}

TEST_F (ControlsPanelTest, HostChangesUpdateTheControlsAndPost)
{
    struct Change
    {
        const char* id;
        float value;
        const char* text;
        const char* message;
    };
    // Each repeat of the value just set is a non-change, so nothing reaches the strip and the
    // message is null. Rate values are choice indices: 3 shows "1/8", 4 shows "1/16", 0 shows
    // "1/1".
    const Change changes[] = {
        { ParamIDs::on, 0.0f, "Off", "Duck: Off" },
        { ParamIDs::on, 0.0f, "Off", nullptr }, // already shown: nothing runs
        { ParamIDs::on, 1.0f, "On", "Duck: On" },
        { ParamIDs::rate, 3.0f, "1/8", "Rate: 1/8" },
        { ParamIDs::rate, 3.0f, "1/8", nullptr },
        { ParamIDs::rate, 4.0f, "1/16", "Rate: 1/16" },
        { ParamIDs::rate, 0.0f, "1/1", "Rate: 1/1" },
        { ParamIDs::on, 0.0f, "Off", "Duck: Off" },
    };

    auto& panel = open();

    for (const bool fromOtherThread : { false, true })
    {
        SCOPED_TRACE (fromOtherThread ? "from another thread" : "on the message thread");

        // Start each pass from the defaults.
        setFromHost (processor, ParamIDs::on, 1.0f);
        setFromHost (processor, ParamIDs::rate, 2.0f);

        for (const auto& c : changes)
        {
            SCOPED_TRACE (juce::String (c.id) + " = " + juce::String (c.value));
            // The marker goes in before every change, so a change that repeats the last message
            // still shows as a change.
            mark();
            const auto before = controlText (panel, c.id);

            if (fromOtherThread)
            {
                // The thread is joined before checking, so the value is set but the control cannot
                // have followed yet.
                std::thread host ([&] { setFromHost (processor, c.id, c.value); });
                host.join();

                // The attachment brings it over later, through its async update.
                EXPECT_EQ (controlText (panel, c.id), before);
                EXPECT_EQ (shown(), "-");

                if (c.message != nullptr)
                    EXPECT_TRUE (pumpMessagesUntil ([&] { return shown() != "-"; }, 2000));
                else
                    pumpMessages (50);
            }
            else
            {
                setFromHost (processor, c.id, c.value);
            }

            EXPECT_EQ (controlText (panel, c.id), c.text);
            // The expected message is the one withHelp builds for this message and id.
            EXPECT_EQ (shown(), c.message != nullptr ? withHelp (c.message, c.id) : juce::String ("-"));
        }

        // The last change leaves on at 0 and rate at index 0, whose item id is 1.
        EXPECT_FALSE (panel.duckButton.getToggleState());
        EXPECT_EQ (panel.rateBox.getSelectedId(), 1);
    }

    // A knob follows its parameter, but posts nothing while the pointer is not on it.
    mark();
    // Nothing marks the pointer as over the knob, so the knob must follow while the strip keeps
    // "-".
    setFromHost (processor, ParamIDs::depth, 0.35f);
    EXPECT_EQ (panel.depthKnob.getValue(), (double) 0.35f);
    EXPECT_EQ (shown(), "-");
}

TEST_F (ControlsPanelTest, RestoringAStateOnTheMessageThreadPostsNothing)
{
    juce::MemoryBlock saved;
    {
        // A separate processor makes the saved state; it goes out of scope before the state is
        // restored.
        TamberlowAudioProcessor other;
        setFromHost (other, ParamIDs::on, 0.0f);
        setFromHost (other, ParamIDs::rate, 3.0f);
        setFromHost (other, ParamIDs::depth, 0.35f);
        other.getStateInformation (saved);
    }

    auto& panel = open();
    mark();
    // The restore runs on the message thread, and every control follows, yet the strip must keep
    // "-".
    processor.setStateInformation (saved.getData(), (int) saved.getSize());

    EXPECT_FALSE (panel.duckButton.getToggleState());
    EXPECT_EQ (panel.duckButton.getButtonText(), "Off");
    EXPECT_EQ (panel.rateBox.getText(), "1/8");
    EXPECT_EQ (panel.depthKnob.getValue(), (double) 0.35f);
    EXPECT_EQ (shown(), "-");

    // Once the state is in, changes post again.
    setFromHost (processor, ParamIDs::on, 1.0f);
    EXPECT_EQ (shown(), withHelp ("Duck: On", ParamIDs::on));
}

TEST_F (ControlsPanelTest, ThemeClicksDecideFromTheStoredValue)
{
    struct Step
    {
        const DuckPalette* palette;
        const char* stored;
        const char* word;
    };
    struct Case
    {
        const char* stored;
        Step first, second;
    };
    const Step toLight { &lightPalette, "0", "Light" };
    const Step toDark { &darkPalette, "1", "Dark" };
    // Only no stored value or "1" counts as dark, so the first click goes light. "0", "2" and the
    // non-number "dark" all count as not dark, so the first click goes dark. The second click
    // always reverses the first.
    const Case cases[] = {
        { nullptr, toLight, toDark }, { "1", toLight, toDark },    { "0", toDark, toLight },
        { "2", toDark, toLight },     { "dark", toDark, toLight }, // not a number
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored != nullptr ? c.stored : "nothing stored");
        // The expectations read caseHome's settings file, so this home, not the fixture's,
        // receives what the editor stores.
        const TempHome caseHome;
        if (c.stored != nullptr)
            caseHome.writeSettings ("theme", c.stored);

        auto& panel = open();

        for (const auto& step : { c.first, c.second })
        {
            SCOPED_TRACE (step.word);
            mark();
            // The click message arrives only through the message loop, so the wait is for the
            // strip to leave "-".
            click (panel.themeButton, [&] { return shown() != "-"; });

            EXPECT_EQ (currentPalette, step.palette);
            EXPECT_EQ (storedTheme (caseHome), step.stored);
            EXPECT_EQ (panel.themeButton.getButtonText(), step.word);
            EXPECT_EQ (shown(), withHelp ("Theme: " + juce::String (step.word), "action.theme"));
            EXPECT_EQ (editor->messageStrip.messageLabel.findColour (juce::Label::textColourId),
                       step.palette->textColour);
            EXPECT_EQ (editor->duckLookAndFeel.findColour (juce::ResizableWindow::backgroundColourId),
                       step.palette->backgroundColour);
        }

        // The editor is destroyed here, before caseHome leaves scope at the end of the iteration.
        editor.reset();
    }
}

TEST_F (ControlsPanelTest, TwoEditorsEachDecideFromTheirOwnLoadedValue)
{
    auto& first = open();
    // Built over the same processor and home, so it loads the same stored theme as the first
    // editor.
    TamberlowAudioProcessorEditor second (processor);
    const auto secondShown = [&] { return second.messageStrip.messageLabel.getText(); };

    click (first.themeButton, [&] { return shown().isNotEmpty(); });
    EXPECT_EQ (currentPalette, &lightPalette);
    EXPECT_EQ (storedTheme (home), "0");

    // The second window loaded 1 as well: it goes light too, though the palette already is.
    click (second.controlsPanel.themeButton, [&] { return secondShown().isNotEmpty(); });
    EXPECT_EQ (currentPalette, &lightPalette);
    EXPECT_EQ (storedTheme (home), "0");
    EXPECT_EQ (second.controlsPanel.themeButton.getButtonText(), "Light");
    EXPECT_EQ (secondShown(), withHelp ("Theme: Light", "action.theme"));

    mark();
    // The first editor stored "0" on its own first click, so this click goes dark and stores "1".
    click (first.themeButton, [&] { return shown() != "-"; });
    EXPECT_EQ (currentPalette, &darkPalette);
    EXPECT_EQ (storedTheme (home), "1");
    EXPECT_EQ (first.themeButton.getButtonText(), "Dark");
}

TEST_F (ControlsPanelTest, ManualButtonLaunchesTheManualAndPostsEvenWhenNoBrowserOpens)
{
    const juce::String manualUrl = "https://www.quorvane.com/tamberlow/manual";

    struct Case
    {
        const char* what;
        bool standIn;
        int exitCode;
    };
    const Case cases[] = {
        { "browser opens", true, 0 },
        { "browser fails", true, 1 },
        { "no browser at all", false, 0 },
    };

    // Kept so PATH can be restored after each click; an unset PATH comes back as an empty string.
    const juce::String previousPath = std::getenv ("PATH") != nullptr ? std::getenv ("PATH") : "";
    auto& panel = open();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto bin = juce::File::createTempFile ("bin");
        ASSERT_TRUE (bin.createDirectory());
        const auto record = bin.getChildFile ("launched.txt");

        // JUCE opens URLs through `xdg-open`, found on PATH; the stand-in writes down its arguments, one per line.
        if (c.standIn)
        {
            const auto script = bin.getChildFile ("xdg-open");
            // The script writes each argument on its own line into launched.txt and exits with the
            // case's code, so a failing launch can be tested as well.
            script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.getFullPathName() + "'\nexit "
                                        + juce::String (c.exitCode) + "\n",
                                    false, false, "\n");
            ASSERT_TRUE (script.setExecutePermission (true));
        }

        // Nothing else on PATH, so no real browser can start.
        setenv ("PATH", bin.getFullPathName().toRawUTF8(), 1);
        mark();
        click (panel.manualButton, [&] { return shown() != "-"; });
        setenv ("PATH", previousPath.toRawUTF8(), 1);

        // The message is posted whether the launcher succeeds, fails or is missing.
        EXPECT_EQ (shown(), withHelp ("Manual", "action.manual"));

        if (c.standIn)
        {
            // The browser starts in a process of its own; give it time.
            const bool launched = pumpMessagesUntil ([&] { return record.loadFileAsString().endsWith ("\n"); }, 10000);
            EXPECT_TRUE (launched);
            // Exactly one argument is expected, the manual's address, and nothing else.
            EXPECT_EQ (record.loadFileAsString(), manualUrl + "\n");
        }

        bin.deleteRecursively();
    }
}

TEST_F (ControlsPanelTest, LayoutFollowsTheIntegerRules)
{
    using R = juce::Rectangle<int>;
    struct Layout
    {
        int w, h;
        R duck, rateLabel, rateBox, knob[4], label[4], theme, manual;
    };
    // In these rows the rate box ends 14 from the right edge and its label sits 6 before it. The
    // theme button is 70 wide, 14 in from the right and bottom edges, and the manual button runs
    // from 14 to 8 short of it. The knob columns split the inner width in half: at 240, (240 - 28)
    // / 2 = 106, with each 78-wide knob inset (106 - 78) / 2 = 14. At 301: 136, inset 29. The knob
    // rows stay put at both heights.
    const Layout layouts[] = {
        { 240,
          380,
          R (14, 14, 70, 24),
          R (96, 14, 44, 24),
          R (146, 14, 80, 24),
          { R (28, 70, 78, 78), R (134, 70, 78, 78), R (28, 200, 78, 78), R (134, 200, 78, 78) },
          { R (14, 150, 106, 18), R (120, 150, 106, 18), R (14, 280, 106, 18), R (120, 280, 106, 18) },
          R (156, 342, 70, 24),
          R (14, 342, 134, 24) },
        // One wider: both divisions truncate, so the columns stay as they were.
        { 241,
          380,
          R (14, 14, 70, 24),
          R (97, 14, 44, 24),
          R (147, 14, 80, 24),
          { R (28, 70, 78, 78), R (134, 70, 78, 78), R (28, 200, 78, 78), R (134, 200, 78, 78) },
          { R (14, 150, 106, 18), R (120, 150, 106, 18), R (14, 280, 106, 18), R (120, 280, 106, 18) },
          R (157, 342, 70, 24),
          R (14, 342, 135, 24) },
        { 301,
          420,
          R (14, 14, 70, 24),
          R (157, 14, 44, 24),
          R (207, 14, 80, 24),
          { R (43, 70, 78, 78), R (179, 70, 78, 78), R (43, 200, 78, 78), R (179, 200, 78, 78) },
          { R (14, 150, 136, 18), R (150, 150, 136, 18), R (14, 280, 136, 18), R (150, 280, 136, 18) },
          R (217, 382, 70, 24),
          R (14, 382, 195, 24) },
    };

    auto& panel = open();
    // The editor's own layout places the panel, which is then resized here directly.
    ASSERT_EQ (panel.getBounds(), R (406, 16, 240, 380));
    juce::Slider* const knobs[] = { &panel.depthKnob, &panel.attackKnob, &panel.releaseKnob, &panel.shapeKnob };
    juce::Label* const labels[] = { &panel.depthLabel, &panel.attackLabel, &panel.releaseLabel, &panel.shapeLabel };

    for (const auto& l : layouts)
    {
        SCOPED_TRACE (std::to_string (l.w) + " x " + std::to_string (l.h));
        // setSize alone lays the children out again, before the bounds are read.
        panel.setSize (l.w, l.h);

        EXPECT_EQ (panel.duckButton.getBounds(), l.duck);
        EXPECT_EQ (panel.rateLabel.getBounds(), l.rateLabel);
        EXPECT_EQ (panel.rateBox.getBounds(), l.rateBox);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ (knobs[i]->getBounds(), l.knob[i]) << i;
            EXPECT_EQ (labels[i]->getBounds(), l.label[i]) << i;
        }
        EXPECT_EQ (panel.themeButton.getBounds(), l.theme);
        EXPECT_EQ (panel.manualButton.getBounds(), l.manual);
    }
}

TEST_F (ControlsPanelTest, PaintsThePanelInTheCurrentPalette)
{
    auto& panel = open();

    // Ending on light again shows that painting follows each switch and keeps no earlier palette.
    for (const auto* p : { &lightPalette, &darkPalette, &lightPalette })
    {
        currentPalette = p;
        auto image = blankImage (240, 380);
        {
            juce::Graphics g (image);
            panel.paint (g);
        }

        // The point lies inside the panel, clear of the outline, so it must be the panel colour
        // exactly.
        EXPECT_EQ (image.getPixelAt (120, 60), p->panelColour);
        // The outline is antialiased, so its edge pixels may differ from the outline colour by 1.
        EXPECT_LE (colourDistance (image.getPixelAt (120, 0), p->outlineColour), 1);
        EXPECT_LE (colourDistance (image.getPixelAt (239, 190), p->outlineColour), 1);
        // Painting leaves the image's corner pixel with alpha 0.
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0); // rounded corner
    }
}
