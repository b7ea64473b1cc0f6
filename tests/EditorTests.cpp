/*
 * Checks the plug-in editor built by TamberlowAudioProcessor: its first size, its resize limits,
 * its timer, and where its three panels sit inside a fixed 662 by 458 holder that is scaled and
 * centred into the window. Other tests render the editor into images to show that painting reads
 * the global currentPalette at each paint. They also show that the stored theme setting picks the
 * palette on open, and that applyTheme rebuilds the look-and-feel colours from a fresh scheme.
 * Each test that can touch currentPalette first creates a PaletteGuard, so the global is restored
 * when the test ends. Editors are made either directly or through createEditor via openEditor,
 * including repeated and overlapping lifetimes over one processor.
 */
#include "editor/DuckPalette.h"
#include "editor/PluginEditor.h"
#include "processor/PluginProcessor.h"

#include "ImageTestUtils.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    // Copies the global currentPalette pointer when constructed and writes it back when destroyed,
    // so a test that switches palettes leaves the next test with the palette it started from.
    struct PaletteGuard
    {
        ~PaletteGuard() { currentPalette = saved; }
        const DuckPalette* saved = currentPalette;
    };

    // The result of createEditor is first owned by a base-class pointer, so the editor is deleted
    // if it is not a TamberlowAudioProcessorEditor. Only after the cast succeeds is the base
    // pointer released and ownership moved to the typed pointer. A failed cast returns an empty
    // pointer.
    std::unique_ptr<TamberlowAudioProcessorEditor> openEditor (TamberlowAudioProcessor& processor)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        auto* typed = dynamic_cast<TamberlowAudioProcessorEditor*> (editor.get());
        if (typed != nullptr)
            editor.release();
        return std::unique_ptr<TamberlowAudioProcessorEditor> (typed);
    }
}

TEST (Editor, OpensReadyAtItsFirstSizeWithTheSizeLimits)
{
    const PaletteGuard guard;
    TamberlowAudioProcessor processor;
    auto editor = openEditor (processor);
    ASSERT_NE (editor, nullptr);

    EXPECT_EQ (&editor->audioProcessor, &processor);
    EXPECT_TRUE (editor->isReady);
    // 629 by 435 against the 662 by 458 design is about 0.95 scale in each direction.
    EXPECT_EQ (editor->getWidth(), 629);
    EXPECT_EQ (editor->getHeight(), 435);
    EXPECT_TRUE (editor->isTimerRunning());
    // A 33 ms interval is about 30 ticks a second.
    EXPECT_EQ (editor->getTimerInterval(), 33);
    EXPECT_EQ (&editor->getLookAndFeel(), &editor->duckLookAndFeel);

    EXPECT_TRUE (editor->isResizable());
    EXPECT_NE (editor->resizableCorner, nullptr);
    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    // The ratio is that of the 662 by 458 design. The maximum of 1324 by 916 is exactly twice the
    // design, and the minimum of 496 by 344 is about three quarters of it.
    EXPECT_EQ (constrainer->getFixedAspectRatio(), 662.0 / 458.0);
    EXPECT_EQ (constrainer->getMinimumWidth(), 496);
    EXPECT_EQ (constrainer->getMinimumHeight(), 344);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1324);
    EXPECT_EQ (constrainer->getMaximumHeight(), 916);

    // The panels live in the scaled holder, in this order, at their design places.
    ASSERT_EQ (editor->scaledContent.getParentComponent(), editor.get());
    ASSERT_EQ (editor->scaledContent.getNumChildComponents(), 3);
    EXPECT_EQ (editor->scaledContent.getChildComponent (0), &editor->duckView);
    EXPECT_EQ (editor->scaledContent.getChildComponent (1), &editor->controlsPanel);
    EXPECT_EQ (editor->scaledContent.getChildComponent (2), &editor->messageStrip);
    // Design coordinates use a 16 pixel margin and 10 pixel gaps. The controls panel starts at 16
    // + 380 + 10 = 406 and ends at 646, and the strip runs from 406 to 442, both 16 short of the
    // 662 by 458 edges.
    EXPECT_EQ (editor->duckView.getBounds(), juce::Rectangle<int> (16, 16, 380, 380));
    EXPECT_EQ (editor->controlsPanel.getBounds(), juce::Rectangle<int> (406, 16, 240, 380));
    EXPECT_EQ (editor->messageStrip.getBounds(), juce::Rectangle<int> (16, 406, 630, 36));
    EXPECT_EQ (&editor->controlsPanel.audioProcessor, &processor);
    EXPECT_EQ (&editor->controlsPanel.ownerEditor, editor.get());
}

TEST (Editor, ScalesTheDesignIntoTheWindow)
{
    const PaletteGuard guard;
    TamberlowAudioProcessor processor;
    TamberlowAudioProcessorEditor editor (processor);

    struct Row
    {
        int w, h;
        float scale;
        int xOffset;
    };
    // The scale is the smaller of width / 662 and height / 458, and the x offset is half the
    // unused width, rounded down. For 1000 by 300 the height wins: 300 / 458 is about 0.655, so
    // the content is 434 wide and the offset is (1000 - 434) / 2 = 283. For 800 by 458 the scale
    // is 1 and the offset is (800 - 662) / 2 = 69.
    const Row rows[] = {
        { 629, 435, 435.0f / 458.0f, 0 }, // the first size, a little off the ratio
        { 1324, 916, 2.0f, 0 },           // maximum
        { 496, 344, 496.0f / 662.0f, 0 }, // minimum
        { 800, 458, 1.0f, 69 },
        { 801, 458, 1.0f, 69 }, // the odd pixel goes to the right
        { 663, 458, 1.0f, 0 },
        { 662, 600, 1.0f, 0 },               // never offset vertically
        { 1000, 300, 300.0f / 458.0f, 283 }, // content 434 wide
        { 0, 0, 1.0f / 662.0f, 0 },          // 0 counts as 1
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (std::to_string (row.w) + " x " + std::to_string (row.h));
        editor.setSize (row.w, row.h);

        const auto t = editor.scaledContent.getTransform();
        EXPECT_EQ (t.mat00, row.scale);
        EXPECT_EQ (t.mat11, row.scale);
        EXPECT_EQ (t.mat01, 0.0f);
        EXPECT_EQ (t.mat10, 0.0f);
        EXPECT_EQ (t.mat02, (float) row.xOffset);
        EXPECT_EQ (t.mat12, 0.0f);
        // Only the holder's transform follows the window; its bounds and the panels inside it keep
        // design coordinates.
        EXPECT_EQ (editor.scaledContent.getBounds(), juce::Rectangle<int> (0, 0, 662, 458));
        EXPECT_EQ (editor.duckView.getBounds(), juce::Rectangle<int> (16, 16, 380, 380));
    }

    // Pins the exact float value that the first row compares mat00 against.
    EXPECT_EQ (435.0f / 458.0f, 0.94978166f);
}

TEST (Editor, BackgroundShowsBesideAndBelowTheDesign)
{
    const PaletteGuard guard;
    TamberlowAudioProcessor processor;
    TamberlowAudioProcessorEditor editor (processor);
    const auto& p = darkPalette;
    // The pixel checks below assume the editor opened on the dark palette; this assertion stops
    // the test otherwise.
    ASSERT_EQ (currentPalette, &p);

    // Paints the editor and all its children into a fresh image of the window's current size, so
    // each call reflects the latest setSize.
    const auto render = [&editor]
    {
        auto image = blankImage (editor.getWidth(), editor.getHeight());
        juce::Graphics g (image);
        editor.paintEntireComponent (g, false);
        return image;
    };

    // 801 x 458: bands 69 and 70 wide; the curve view's panel starts at 69 + 16.
    editor.setSize (801, 458);
    auto image = render();
    // x = 84 is the last background pixel before the curve panel starts at 85, and 731 is the
    // first pixel of the 70 wide right band.
    for (int x : { 0, 68, 69 + 15, 801 - 70, 800 })
        EXPECT_EQ (image.getPixelAt (x, 200), p.backgroundColour) << x;
    EXPECT_EQ (image.getPixelAt (69 + 19, 30), p.panelColour);
    EXPECT_EQ (image.getPixelAt (69 + 410, 30), p.panelColour);  // controls panel
    EXPECT_EQ (image.getPixelAt (69 + 300, 430), p.panelColour); // message strip

    // 662 x 600: a band 142 high below the design.
    editor.setSize (662, 600);
    image = render();
    for (int y : { 458, 500, 580 })
        EXPECT_EQ (image.getPixelAt (300, y), p.backgroundColour) << y;
    // y = 430 lies inside the message strip (406 to 442), so the design still sits at the top at
    // scale 1.
    EXPECT_EQ (image.getPixelAt (300, 430), p.panelColour);
}

TEST (Editor, ThemeOnOpen)
{
    const PaletteGuard guard;

    struct Case
    {
        const char* stored;
        const DuckPalette* palette;
        const char* buttonText;
    };
    // In these cases, nothing stored and "1" open dark, while "0" and "2" open light.
    const Case cases[] = {
        { nullptr, &darkPalette, "Dark" },
        { "1", &darkPalette, "Dark" },
        { "0", &lightPalette, "Light" },
        { "2", &lightPalette, "Light" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored != nullptr ? c.stored : "nothing stored");
        // A fresh TempHome for each case, made before the processor and editor, so the editor
        // opens with the setting written here.
        const TempHome home;
        if (c.stored != nullptr)
            home.writeSettings ("theme", c.stored);

        // Start from the other palette so that opening must set it.
        currentPalette = c.palette == &darkPalette ? &lightPalette : &darkPalette;

        TamberlowAudioProcessor processor;
        TamberlowAudioProcessorEditor editor (processor);

        EXPECT_EQ (currentPalette, c.palette);
        EXPECT_EQ (editor.controlsPanel.themeButton.getButtonText(), c.buttonText);
        // The look-and-feel must already carry the chosen palette's colours, not only the global
        // pointer and the button text.
        EXPECT_EQ (editor.duckLookAndFeel.findColour (juce::ResizableWindow::backgroundColourId),
                   c.palette->backgroundColour);
    }
}

TEST (Editor, ApplyThemeSetsTheFourteenColoursOverAFreshScheme)
{
    const PaletteGuard guard;
    TamberlowAudioProcessor processor;
    TamberlowAudioProcessorEditor editor (processor);
    auto& lnf = editor.duckLookAndFeel;

    struct Row
    {
        int id;
        // A pointer to a DuckPalette member lets one table check the same id-to-field mapping
        // against either palette.
        juce::Colour DuckPalette::*field;
    };
    // Thirteen colours map straight to palette fields. The fourteenth, the highlighted menu text,
    // is black on a dark palette and white on a light one, and is checked separately in
    // checkPalette.
    const Row rows[] = {
        { juce::ResizableWindow::backgroundColourId, &DuckPalette::backgroundColour },
        { juce::Label::textColourId, &DuckPalette::textColour },
        { juce::TextButton::buttonColourId, &DuckPalette::controlColour },
        { juce::TextButton::buttonOnColourId, &DuckPalette::controlColour },
        { juce::TextButton::textColourOffId, &DuckPalette::textColour },
        { juce::TextButton::textColourOnId, &DuckPalette::textColour },
        { juce::ComboBox::backgroundColourId, &DuckPalette::controlColour },
        { juce::ComboBox::outlineColourId, &DuckPalette::gridColour },
        { juce::ComboBox::textColourId, &DuckPalette::textColour },
        { juce::ComboBox::arrowColourId, &DuckPalette::gridColour },
        { juce::PopupMenu::backgroundColourId, &DuckPalette::panelColour },
        { juce::PopupMenu::textColourId, &DuckPalette::textColour },
        { juce::PopupMenu::highlightedBackgroundColourId, &DuckPalette::accentColour },
    };

    // Colours that applyTheme leaves to the scheme.
    const int schemeIds[] = { juce::Slider::thumbColourId,        juce::Slider::trackColourId,
                              juce::ScrollBar::thumbColourId,     juce::TextEditor::backgroundColourId,
                              juce::ToggleButton::tickColourId,   juce::Label::backgroundColourId,
                              juce::PopupMenu::headerTextColourId };

    const auto checkPalette = [&] (const DuckPalette& p)
    {
        for (const auto& row : rows)
            EXPECT_EQ (lnf.findColour (row.id), p.*row.field) << std::hex << row.id;
        EXPECT_EQ (lnf.findColour (juce::PopupMenu::highlightedTextColourId),
                   p.isDark ? juce::Colours::black : juce::Colours::white);
    };

    // The editor opened dark, so these readings are the dark scheme's own values for the colours
    // that applyTheme does not set.
    checkPalette (darkPalette);
    std::vector<juce::Colour> darkScheme;
    for (int id : schemeIds)
        darkScheme.push_back (lnf.findColour (id));

    // A stray colour from elsewhere does not survive a theme change.
    lnf.setColour (juce::Slider::thumbColourId, juce::Colours::red);

    currentPalette = &lightPalette;
    // applyTheme reads currentPalette, so the global is switched first.
    editor.applyTheme();
    checkPalette (lightPalette);
    // Index 3 is TextEditor::backgroundColourId. Its differing from the dark reading shows that
    // the light scheme lies under the palette colours.
    EXPECT_NE (lnf.findColour (juce::TextEditor::backgroundColourId), darkScheme[3]) << "light scheme underneath";

    currentPalette = &darkPalette;
    editor.applyTheme();
    checkPalette (darkPalette);
    // Back on dark, every scheme colour matches its first reading, including the slider thumb set
    // to red above. This shows applyTheme starts from a fresh scheme instead of layering onto the
    // old colours.
    for (size_t i = 0; i < darkScheme.size(); ++i)
        EXPECT_EQ (lnf.findColour (schemeIds[i]), darkScheme[i]) << std::hex << schemeIds[i];
}

TEST (Editor, PaintsFromTheCurrentPaletteAtEveryPaint)
{
    const PaletteGuard guard;
    TamberlowAudioProcessor processor;
    TamberlowAudioProcessorEditor editor (processor);
    // At 800 by 458 the scale is 1 and the design is offset 69 to the right, so x = 10 is in the
    // background band and (88, 30) is inside the curve panel.
    editor.setSize (800, 458);

    // applyTheme is never called here; only currentPalette changes between paints, so the colours
    // must be read during painting.
    for (const auto* p : { &lightPalette, &darkPalette })
    {
        currentPalette = p;
        auto image = blankImage (800, 458);
        {
            juce::Graphics g (image);
            editor.paintEntireComponent (g, false);
        }
        EXPECT_EQ (image.getPixelAt (10, 200), p->backgroundColour);
        EXPECT_EQ (image.getPixelAt (69 + 19, 30), p->panelColour);
    }
}

TEST (Editor, OpenAndCloseRepeatedlyAndTwoAtOnce)
{
    const PaletteGuard guard;
    TamberlowAudioProcessor processor;

    // Each editor is destroyed at the end of its iteration, after a timer tick and while a message
    // is still showing, on the same processor.
    for (int i = 0; i < 10; ++i)
    {
        auto editor = openEditor (processor);
        ASSERT_NE (editor, nullptr);
        editor->showMessage ("Closing while a message shows");
        editor->timerCallback();
    }

    auto first = openEditor (processor);
    auto second = openEditor (processor);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);
    EXPECT_NE (first.get(), second.get());
    EXPECT_EQ (&first->audioProcessor, &second->audioProcessor);
    // Two live editors share one processor; destroying the first must leave the second able to
    // resize and tick.
    first.reset();
    second->setSize (700, 500);
    second->timerCallback();
    second.reset();
}
