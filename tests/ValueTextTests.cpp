/*
 * Checks the texts the knobs show: depth as a whole percent, percentages with one decimal and
 * plain numbers with two decimals. Float values widened to double, such as 0.79999995f, must still
 * round to the neat text.
 */
#include "editor/ValueText.h"

#include <gtest/gtest.h>

TEST (ValueText, KnobMessageTexts)
{
    struct Case
    {
        // Each case names its formatter through a plain function pointer.
        juce::String (*format) (double);
        double value;
        const char* expected;
    };
    const Case cases[] = {
        { formatDepthPercent, 0.8, "80%" },
        { formatDepthPercent, (double) 0.79999995f, "80%" },
        { formatDepthPercent, 0.0, "0%" },
        { formatDepthPercent, 1.0, "100%" },
        { formatDepthPercent, (double) 0.35f, "35%" },
        { formatPercentOneDecimal, 2.0, "2.0%" },
        { formatPercentOneDecimal, 0.5, "0.5%" },
        { formatPercentOneDecimal, 20.0, "20.0%" },
        { formatPercentOneDecimal, 45.0, "45.0%" },
        { formatPercentOneDecimal, 95.0, "95.0%" },
        { formatPercentOneDecimal, (double) 7.3f, "7.3%" },
        { formatTwoDecimals, (double) -0.4f, "-0.40" },
        { formatTwoDecimals, (double) -0.40000004f, "-0.40" },
        { formatTwoDecimals, 0.0, "0.00" },
        { formatTwoDecimals, 1.0, "1.00" },
        { formatTwoDecimals, -1.0, "-1.00" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.format (c.value), c.expected) << c.value;
}
