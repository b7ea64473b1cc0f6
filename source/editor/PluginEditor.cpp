#include "editor/PluginEditor.h"

#include "editor/DuckPalette.h"
#include "editor/HelpText.h"
#include "editor/ThemeSetting.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr int messageLifetimeTicks = 60;
}

TamberlowAudioProcessorEditor::TamberlowAudioProcessorEditor (TamberlowAudioProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit),
      audioProcessor (processorToEdit),
      duckView (processorToEdit),
      controlsPanel (processorToEdit, *this)
{
    setLookAndFeel (&duckLookAndFeel);

    appProperties.setStorageParameters (ThemeSetting::storageOptions());
    const int themeValue = ThemeSetting::read (appProperties);
    currentPalette = &ThemeSetting::paletteFor (themeValue);

    addAndMakeVisible (scaledContent);
    scaledContent.addAndMakeVisible (duckView);
    scaledContent.addAndMakeVisible (controlsPanel);
    scaledContent.addAndMakeVisible (messageStrip);

    controlsPanel.themeButton.setButtonText (themeValue == ThemeSetting::dark ? "Dark" : "Light");
    applyTheme();

    setResizable (true, true);
    if (auto* sizeConstrainer = getConstrainer())
    {
        sizeConstrainer->setFixedAspectRatio ((double) designWidth / (double) designHeight);
        sizeConstrainer->setSizeLimits (496, 344, 1324, 916);
    }

    // Slightly off the design ratio on purpose: the first size the host sees.
    setSize (629, 435);
    startTimerHz (30);
    becomeReady();
}

void TamberlowAudioProcessorEditor::becomeReady()
{
    // Built on the message thread, the attachments have synchronised their controls by now. A host may
    // build the editor on another thread (JUCE's VST3 client on Linux does while the view is not yet
    // attached): the attachments then queue their first synchronisation on the message thread, and the
    // editor must not be ready before those have run, or every opening would post their messages.
    if (juce::MessageManager::getInstance()->isThisTheMessageThread())
    {
        isReady = true;
        return;
    }

    juce::MessageManager::callAsync (
        [safeThis = juce::Component::SafePointer<TamberlowAudioProcessorEditor> (this)]
        {
            if (safeThis != nullptr)
                safeThis->isReady = true;
        });
}

TamberlowAudioProcessorEditor::~TamberlowAudioProcessorEditor()
{
    // No tick may reach members being destroyed, and no component may point at a dead look and feel.
    stopTimer();
    setLookAndFeel (nullptr);
}

void TamberlowAudioProcessorEditor::paint (juce::Graphics& g) { g.fillAll (currentPalette->backgroundColour); }

void TamberlowAudioProcessorEditor::resized()
{
    const int w = juce::jmax (getWidth(), 1);
    const int h = juce::jmax (getHeight(), 1);
    const float scale = juce::jmin ((float) w / (float) designWidth, (float) h / (float) designHeight);
    const int contentWidth = juce::roundToInt (scale * (float) designWidth);
    const int xOffset = juce::jmax ((w - contentWidth) / 2, 0);

    scaledContent.setTransform (juce::AffineTransform::scale (scale).translated ((float) xOffset, 0.0f));
    scaledContent.setBounds (0, 0, designWidth, designHeight);

    duckView.setBounds (16, 16, 380, 380);
    controlsPanel.setBounds (406, 16, 240, 380);
    messageStrip.setBounds (16, 406, 630, 36);
}

void TamberlowAudioProcessorEditor::applyTheme()
{
    const auto& p = *currentPalette;

    // Resetting the scheme first leaves nothing of an earlier theme behind.
    duckLookAndFeel.setColourScheme (p.isDark ? juce::LookAndFeel_V4::getDarkColourScheme()
                                              : juce::LookAndFeel_V4::getLightColourScheme());

    duckLookAndFeel.setColour (juce::ResizableWindow::backgroundColourId, p.backgroundColour);
    duckLookAndFeel.setColour (juce::Label::textColourId, p.textColour);
    duckLookAndFeel.setColour (juce::TextButton::buttonColourId, p.controlColour);
    duckLookAndFeel.setColour (juce::TextButton::buttonOnColourId, p.controlColour);
    duckLookAndFeel.setColour (juce::TextButton::textColourOffId, p.textColour);
    duckLookAndFeel.setColour (juce::TextButton::textColourOnId, p.textColour);
    duckLookAndFeel.setColour (juce::ComboBox::backgroundColourId, p.controlColour);
    duckLookAndFeel.setColour (juce::ComboBox::outlineColourId, p.gridColour);
    duckLookAndFeel.setColour (juce::ComboBox::textColourId, p.textColour);
    duckLookAndFeel.setColour (juce::ComboBox::arrowColourId, p.gridColour);
    duckLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, p.panelColour);
    duckLookAndFeel.setColour (juce::PopupMenu::textColourId, p.textColour);
    duckLookAndFeel.setColour (juce::PopupMenu::highlightedBackgroundColourId, p.accentColour);
    duckLookAndFeel.setColour (juce::PopupMenu::highlightedTextColourId,
                               p.isDark ? juce::Colours::black : juce::Colours::white);

    sendLookAndFeelChange();
    repaint();
}

void TamberlowAudioProcessorEditor::showMessage (const juce::String& text)
{
    // Messages fired while the panel attaches its controls, or while a saved state is applied, are noise.
    if (! isReady)
        return;

    if (audioProcessor.isRestoringState.load())
        return;

    currentMessage = text;
    messageTicks = messageLifetimeTicks;
    messageStrip.messageLabel.setColour (juce::Label::textColourId, currentPalette->textColour);
    messageStrip.messageLabel.setText (currentMessage, juce::dontSendNotification);
}

void TamberlowAudioProcessorEditor::showMessageWithHelp (const juce::String& message, juce::StringRef helpKey)
{
    const auto help = lookupHelpText (helpKey);

    if (help.isNotEmpty())
        showMessage (message + " - " + help);
    else
        showMessage (message);
}

void TamberlowAudioProcessorEditor::timerCallback()
{
    if (messageTicks <= 0)
        return;

    if (--messageTicks == 0)
        refreshStrip();
}

void TamberlowAudioProcessorEditor::refreshStrip()
{
    messageStrip.messageLabel.setText ({}, juce::dontSendNotification);
}
