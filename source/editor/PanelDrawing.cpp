/*
 * Both the fill and the outline use a corner radius of 6.
 */
#include "editor/PanelDrawing.h"

void drawPanel (juce::Graphics& g, juce::Rectangle<float> bounds, const DuckPalette& palette)
{
    g.setColour (palette.panelColour);
    g.fillRoundedRectangle (bounds, 6.0f);

    g.setColour (palette.outlineColour);
    g.drawRoundedRectangle (bounds.reduced (0.5f), 6.0f, 1.0f);
}
