/*
 * Renders DuckLookAndFeel's drawings into offscreen images and checks their pixels. Covered are
 * the rotary knob in both palettes and at a degenerate size, button faces by state, the combo box
 * face without an arrow, and font and popup-menu options. The knob tests set only the process-wide
 * currentPalette and expect its colours, so they restore it through PaletteGuard. The button and
 * combo box tests read colours set on the look and feel itself, which colourFromPalette copies
 * from a palette. Comparisons with JUCE's plain LookAndFeel_V4 show where the custom look differs.
 */
#include "editor/DuckLookAndFeel.h"
#include "editor/DuckPalette.h"

#include "ImageTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // The colours the editor gives the look and feel for a palette (only those these drawings read).
    void colourFromPalette (juce::LookAndFeel& lnf, const DuckPalette& p)
    {
        // Both button colour ids get controlColour, so a toggled-on button keeps the same face.
        lnf.setColour (juce::TextButton::buttonColourId, p.controlColour);
        lnf.setColour (juce::TextButton::buttonOnColourId, p.controlColour);
        lnf.setColour (juce::TextButton::textColourOffId, p.textColour);
        lnf.setColour (juce::TextButton::textColourOnId, p.textColour);
        lnf.setColour (juce::ComboBox::backgroundColourId, p.controlColour);
        lnf.setColour (juce::ComboBox::outlineColourId, p.gridColour);
        lnf.setColour (juce::ComboBox::textColourId, p.textColour);
        lnf.setColour (juce::Label::textColourId, p.textColour);
    }

    // Restores the process-wide palette after a test that switches it.
    struct PaletteGuard
    {
        // saved is captured at construction and written back here, which also happens when a
        // failed ASSERT ends the test early.
        ~PaletteGuard() { currentPalette = saved; }
        const DuckPalette* saved = currentPalette;
    };

    struct DotCentre
    {
        float x = 0.0f, y = 0.0f, weight = 0.0f;
    };

    // Centre of the accent-coloured dot: each pixel near the expected centre is weighted by how far its
    // colour has moved from the body colour towards the accent colour.
    DotCentre findDot (const juce::Image& image, const DuckPalette& p, float nearX, float nearY)
    {
        const float body[] = { p.controlColour.getFloatRed(), p.controlColour.getFloatGreen(),
                               p.controlColour.getFloatBlue() };
        const float accent[] = { p.accentColour.getFloatRed(), p.accentColour.getFloatGreen(),
                                 p.accentColour.getFloatBlue() };
        // span is the squared RGB distance from body to accent. Dividing each pixel's projection
        // by it maps body to t = 0 and accent to t = 1, so a pixel half covered by the dot weighs
        // about 0.5.
        float span = 0.0f;
        for (int k = 0; k < 3; ++k)
            span += (accent[k] - body[k]) * (accent[k] - body[k]);

        DotCentre sum;
        for (int y = 0; y < image.getHeight(); ++y)
        {
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const float px = (float) x + 0.5f, py = (float) y + 0.5f;
                // Only pixels whose centres lie within 8.5 of the expected centre count. That
                // leaves room around a dot of radius 7.7 while keeping the ring, 24.5 farther out,
                // out of the sum.
                if (std::hypot (px - nearX, py - nearY) > 8.5f)
                    continue;

                const auto c = image.getPixelAt (x, y);
                const float pixel[] = { c.getFloatRed(), c.getFloatGreen(), c.getFloatBlue() };
                float t = 0.0f;
                for (int k = 0; k < 3; ++k)
                    t += (pixel[k] - body[k]) * (accent[k] - body[k]);
                t /= span;

                sum.x += t * px;
                sum.y += t * py;
                sum.weight += t;
            }
        }

        // weight is the summed coverage, roughly the dot's area in pixels; for radius 7.7 that is
        // pi * 7.7 * 7.7, about 186.3.
        return { sum.x / sum.weight, sum.y / sum.weight, sum.weight };
    }
}

TEST (LookAndFeel, KnobWorkedExampleInBothPalettes)
{
    const PaletteGuard guard;
    DuckLookAndFeel lnf;
    juce::Slider slider;
    const float pi = juce::MathConstants<float>::pi;

    struct Position
    {
        float proportion;
        float dotX;
        float dotY;
    };
    // Each dot centre is 24.5 from (39, 39), at angle start + proportion * (end - start), measured
    // clockwise from straight up. At proportion 0 the angle is 1.2 pi, so x = 39 - 24.5 * sin(0.2
    // pi), about 24.60, and y = 39 + 24.5 * cos(0.2 pi), about 58.82. At 0.5 the angle is 2 pi,
    // straight up at y = 14.5.
    const Position positions[] = { { 0.0f, 24.60f, 58.82f }, { 0.5f, 39.0f, 14.5f }, { 1.0f, 53.40f, 58.82f } };

    for (const auto* palette : { &darkPalette, &lightPalette })
    {
        currentPalette = palette;

        for (const auto& pos : positions)
        {
            SCOPED_TRACE (std::string (palette->isDark ? "dark" : "light") + " at " + std::to_string (pos.proportion));

            auto image = blankImage (78, 78);
            {
                juce::Graphics g (image);
                // The Graphics context lives in its own block so it is closed before the pixels
                // are read.
                lnf.drawRotarySlider (g, 0, 0, 78, 78, pos.proportion, 1.2f * pi, 2.8f * pi, slider);
            }

            // Body at the centre, nothing outside the ring, the ring on the ellipse (4, 4, 70, 70).
            EXPECT_EQ (image.getPixelAt (39, 39), palette->controlColour);
            // A corner, the pixel just above the ring and the pixel just right of it are all fully
            // transparent.
            EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0);
            EXPECT_EQ (image.getPixelAt (39, 1).getAlpha(), 0);
            EXPECT_EQ (image.getPixelAt (76, 39).getAlpha(), 0);

            // Pixels 3 and 74 sit on the ellipse edges at 4 and 74, where the stroke passes over
            // them. Forcing alpha to 255 compares only the colour of these antialiased pixels, and
            // the alpha > 150 check confirms real coverage.
            for (const auto& ringPixel : { juce::Point<int> (39, 3), juce::Point<int> (3, 39),
                                           juce::Point<int> (74, 39), juce::Point<int> (39, 74) })
            {
                const auto c = image.getPixelAt (ringPixel.x, ringPixel.y);
                EXPECT_LE (colourDistance (c.withAlpha ((juce::uint8) 255), palette->gridColour), 2)
                    << ringPixel.toString() << " " << argbText (c);
                EXPECT_GT (c.getAlpha(), 150);
            }

            // The pointer dot: solid at its centre, centred where the example puts it, of radius 7.7.
            EXPECT_EQ (image.getPixelAt ((int) pos.dotX, (int) pos.dotY), palette->accentColour);
            const auto dot = findDot (image, *palette, pos.dotX, pos.dotY);
            EXPECT_NEAR (dot.x, pos.dotX, 0.05f);
            EXPECT_NEAR (dot.y, pos.dotY, 0.05f);
            // A tolerance of 2 square pixels on the area of a radius-7.7 disc.
            EXPECT_NEAR (dot.weight, pi * 7.7f * 7.7f, 2.0f);

            // The other positions' dot centres show plain body.
            for (const auto& other : positions)
            {
                // The exact float comparison is sound here because both values come from the same
                // table.
                if (other.proportion != pos.proportion)
                {
                    EXPECT_EQ (image.getPixelAt ((int) other.dotX, (int) other.dotY), palette->controlColour);
                }
            }
        }
    }
}

TEST (LookAndFeel, KnobTooSmallShrinksToItsCentre)
{
    // 8 x 8 leaves no room: body, ring ellipse and dot have size 0 at (4, 4). Only the ring's 1.5-wide
    // stroke around that point can leave ink, and it is the ring's colour.
    const PaletteGuard guard;
    currentPalette = &darkPalette;
    DuckLookAndFeel lnf;
    juce::Slider slider;
    auto image = blankImage (8, 8);
    {
        juce::Graphics g (image);
        lnf.drawRotarySlider (g, 0, 0, 8, 8, 0.5f, 1.0f, 5.0f, slider);
    }

    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            // The four pixels that meet at the point (4, 4), the only place the collapsed ring's
            // stroke can reach.
            const bool touchesCentre = (x == 3 || x == 4) && (y == 3 || y == 4);

            if (! touchesCentre)
            {
                EXPECT_EQ (c.getAlpha(), 0) << x << "," << y;
            }
            else if (c.getAlpha() > 0)
            {
                EXPECT_LE (colourDistance (c.withAlpha ((juce::uint8) 255), darkPalette.gridColour), 3) << argbText (c);
            }
        }
    }
}

TEST (LookAndFeel, ButtonFacePlainHighlightedAndDown)
{
    DuckLookAndFeel lnf;
    colourFromPalette (lnf, darkPalette);
    juce::TextButton button;
    button.setLookAndFeel (&lnf);
    button.setBounds (0, 0, 100, 24);

    // down wins over highlighted, and disabled halves the face's alpha.
    const auto face = darkPalette.controlColour;
    struct Case
    {
        const char* what;
        bool enabled, highlighted, down;
        juce::Colour expected;
    };
    const Case cases[] = {
        { "plain", true, false, false, face },
        { "highlighted", true, true, false, face.contrasting (0.05f) },
        { "down", true, false, true, face.contrasting (0.2f) },
        { "down wins", true, true, true, face.contrasting (0.2f) },
        { "disabled", false, false, false, face.withMultipliedAlpha (0.5f) },
    };

    // Confirms the three shades really differ, so each case can tell the states apart.
    ASSERT_NE (face.contrasting (0.05f), face);
    ASSERT_NE (face.contrasting (0.2f), face.contrasting (0.05f));

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        button.setEnabled (c.enabled);
        auto image = blankImage (100, 24);
        {
            juce::Graphics g (image);
            lnf.drawButtonBackground (g, button, face, c.highlighted, c.down);
        }

        EXPECT_LE (colourDistance (image.getPixelAt (50, 12), c.expected), 1) << argbText (image.getPixelAt (50, 12));

        // The outline, half a unit in: full rows and columns of the outline colour along the middle of each side.
        if (! c.enabled)
            continue;

        // An outline stroked half a unit in covers exactly the outermost row and column of pixels,
        // so the middle of each side is checked at 0, 23 and 99.
        for (const auto& edge : { juce::Point<int> (50, 0), juce::Point<int> (50, 23), juce::Point<int> (0, 12),
                                  juce::Point<int> (99, 12) })
        {
            EXPECT_LE (colourDistance (image.getPixelAt (edge.x, edge.y), darkPalette.gridColour), 1)
                << edge.toString();
        }
    }

    // Detaches the look and feel before the test ends.
    button.setLookAndFeel (nullptr);
}

TEST (LookAndFeel, ComboBoxHasNoArrow)
{
    DuckLookAndFeel lnf;
    colourFromPalette (lnf, darkPalette);
    // The arrow colour is red in both looks, so any arrow drawn would show up as pixels that
    // differ from the face.
    lnf.setColour (juce::ComboBox::arrowColourId, juce::Colours::red);

    juce::LookAndFeel_V4 plain;
    colourFromPalette (plain, darkPalette);
    plain.setColour (juce::ComboBox::arrowColourId, juce::Colours::red);

    const auto render = [] (juce::LookAndFeel& lookAndFeel)
    {
        juce::ComboBox box;
        box.setLookAndFeel (&lookAndFeel);
        box.addItemList ({ "1/1", "1/2", "1/4" }, 1);
        box.setSelectedId (3, juce::dontSendNotification);
        box.setBounds (0, 0, 80, 24);
        auto image = blankImage (80, 24);
        {
            juce::Graphics g (image);
            box.paintEntireComponent (g, false);
        }
        box.setLookAndFeel (nullptr);
        return image;
    };

    // Right of the text, where JUCE's own box draws its arrow, the face is plain.
    const auto isPlainFace = [] (const juce::Image& image)
    {
        // The area right of the "1/4" text and inside the one-pixel outline, where LookAndFeel_V4
        // places its arrow.
        for (int y = 2; y < 22; ++y)
            for (int x = 40; x < 78; ++x)
                if (image.getPixelAt (x, y) != darkPalette.controlColour)
                    return false;
        return true;
    };

    const auto image = render (lnf);
    EXPECT_TRUE (isPlainFace (image));
    EXPECT_FALSE (isPlainFace (render (plain))) << "JUCE's own combo box does draw an arrow there";

    // Outline pixels on the top edge and on the right edge.
    EXPECT_LE (colourDistance (image.getPixelAt (40, 0), darkPalette.gridColour), 1);
    EXPECT_LE (colourDistance (image.getPixelAt (79, 12), darkPalette.gridColour), 1);
}

TEST (LookAndFeel, ComboBoxTextCoversTheBoxButOneUnit)
{
    DuckLookAndFeel lnf;
    juce::ComboBox box;
    box.setLookAndFeel (&lnf);
    box.setBounds (0, 0, 80, 24);

    ASSERT_EQ (box.getNumChildComponents(), 1);
    auto* label = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    ASSERT_NE (label, nullptr);
    // The label is inset by one pixel on every side: 80 x 24 becomes (1, 1, 78, 22).
    EXPECT_EQ (label->getBounds(), juce::Rectangle<int> (1, 1, 78, 22));
    EXPECT_EQ (label->getFont(), juce::Font (15.0f, juce::Font::plain));

    const auto options = lnf.getOptionsForComboBoxPopupMenu (box, *label);
    EXPECT_EQ (options.getTargetComponent(), &box);
    EXPECT_EQ (options.getMinimumWidth(), 80);
    EXPECT_EQ (options.getMaximumNumColumns(), 1);
    // The item height follows the label's height; the next test shows this again with a 17-pixel
    // label.
    EXPECT_EQ (options.getStandardItemHeight(), 22);
    // The box has no items, so nothing is selected and this is 0.
    EXPECT_EQ (options.getItemThatMustBeVisible(), 0);

    box.setLookAndFeel (nullptr);
}

TEST (LookAndFeel, PopupMenuOptionsFollowTheSelectionAndOpenInsideTheWindow)
{
    DuckLookAndFeel lnf;
    juce::Component window, panel;
    juce::ComboBox box;
    window.addAndMakeVisible (panel);
    panel.addAndMakeVisible (box);
    box.setLookAndFeel (&lnf);
    box.addItemList ({ "1/1", "1/2", "1/4", "1/8", "1/16" }, 1);
    box.setSelectedId (4, juce::dontSendNotification);
    box.setBounds (0, 0, 80, 24);

    juce::Label label;
    label.setBounds (0, 0, 10, 17);
    // The options combine the box and a separate label: the selected id 4 comes from the box, and
    // the item height 17 comes from the label.
    const auto options = lnf.getOptionsForComboBoxPopupMenu (box, label);
    EXPECT_EQ (options.getInitiallySelectedItemId(), 4);
    EXPECT_EQ (options.getStandardItemHeight(), 17);

    // The menu's parent is the outermost component above the target, window, rather than its
    // direct parent panel. With neither a target nor a parent the result is null, and an explicit
    // parent component is used as given.
    EXPECT_EQ (lnf.getParentComponentForMenuOptions (options), &window);
    EXPECT_EQ (lnf.getParentComponentForMenuOptions (juce::PopupMenu::Options()), nullptr);
    EXPECT_EQ (lnf.getParentComponentForMenuOptions (juce::PopupMenu::Options().withParentComponent (&panel)), &panel);

    box.setLookAndFeel (nullptr);
}

TEST (LookAndFeel, EveryFontIsFifteenPointPlain)
{
    DuckLookAndFeel lnf;
    juce::TextButton button;
    juce::ComboBox box;
    juce::Label label;
    const juce::Font expected (15.0f, juce::Font::plain);

    EXPECT_EQ (lnf.getTextButtonFont (button, 40), expected);
    EXPECT_EQ (lnf.getPopupMenuFont(), expected);
    EXPECT_EQ (lnf.getComboBoxFont (box), expected);
    // The label's own 30-point bold font is ignored.
    label.setFont (juce::Font (30.0f, juce::Font::bold));
    EXPECT_EQ (lnf.getLabelFont (label), expected);
}

TEST (LookAndFeel, BoldLargeLabelStillDrawsFifteenPointPlain)
{
    DuckLookAndFeel lnf;
    lnf.setColour (juce::Label::textColourId, juce::Colours::white);

    const auto render = [&lnf] (const juce::Font& font, bool useDuckLook)
    {
        juce::Label label ({}, "Hg Depth");
        label.setFont (font);
        if (useDuckLook)
            label.setLookAndFeel (&lnf);
        label.setColour (juce::Label::textColourId, juce::Colours::white);
        label.setBounds (0, 0, 200, 40);
        auto image = blankImage (200, 40);
        {
            juce::Graphics g (image);
            label.paintEntireComponent (g, false);
        }
        label.setLookAndFeel (nullptr);
        return image;
    };

    // Counts the rows from the first to the last that hold a pixel with alpha above 64, which
    // gives the height of the drawn text.
    const auto inkRows = [] (const juce::Image& image)
    {
        int first = -1, last = -1;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getAlpha() > 64)
                {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return first < 0 ? 0 : last - first + 1;
    };

    const auto sameImage = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    };

    const auto bold = render (juce::Font (30.0f, juce::Font::bold), true);
    const auto plain = render (juce::Font (15.0f, juce::Font::plain), true);
    const auto boldWithoutDuckLook = render (juce::Font (30.0f, juce::Font::bold), false);

    // With the custom look, a 30-point bold label renders pixel for pixel the same as a 15-point
    // plain one.
    EXPECT_TRUE (sameImage (bold, plain));
    // Between 8 and 16 rows fits 15-point "Hg" text, with its ascender and descender, whereas the
    // label's own font without the custom look needs more than 20 rows.
    EXPECT_GT (inkRows (bold), 8);
    EXPECT_LE (inkRows (bold), 16);
    EXPECT_GT (inkRows (boldWithoutDuckLook), 20) << "the label's own font would be taller";
}
