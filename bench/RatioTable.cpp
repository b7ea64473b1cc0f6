/*
 * Collects per-item times from every benchmark run while passing the runs on to the console, then
 * prints the table's sections from them. ReportRuns must have seen the runs before print is
 * called. print looks up each row's benchmark and baselines by name through nsPerItem, divides
 * them, and marks each target as met or missed.
 */
#include "RatioTable.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace
{
    // Takes its argument by value, so sorting leaves the caller's data alone. An odd count gives
    // the middle value, an even count the mean of the two middle ones: {3, 1, 2, 4} gives 2.5. Its
    // only caller checks that the vector is not empty.
    double median (std::vector<double> values)
    {
        std::sort (values.begin(), values.end());
        const auto n = values.size();
        return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
    }

    constexpr int labelWidth = 46;
    constexpr int columnWidth = 14;
}

void RatioTableReporter::ReportRuns (const std::vector<Run>& runs)
{
    // The console output comes first and unchanged; this override only adds bookkeeping.
    ConsoleReporter::ReportRuns (runs);

    for (const auto& run : runs)
    {
        if (run.error_occurred)
            continue;

        const auto rate = run.counters.find ("items_per_second");

        // Runs without a positive items_per_second counter are skipped; the negated test also
        // rejects NaN.
        if (rate == run.counters.end() || ! (rate->second.value > 0.0))
            continue;

        // Inverts the rate: 2e6 items per second gives 500 ns per item.
        const double ns = 1.0e9 / rate->second.value;
        const auto& name = run.run_name.function_name;

        // With aggregates only on display, the median aggregate stands for the repetitions.
        if (run.run_type == Run::RT_Aggregate)
        {
            if (run.aggregate_name == "median")
                medians[name] = ns;
        }
        else
        {
            repetitions[name].push_back (ns);
        }
    }
}

double RatioTableReporter::nsPerItem (const std::string& benchmark) const
{
    // Individual repetitions are preferred; a benchmark that reported only aggregates falls back
    // to its median, and one that never ran gives -1.
    if (const auto it = repetitions.find (benchmark); it != repetitions.end() && ! it->second.empty())
        return median (it->second);

    if (const auto it = medians.find (benchmark); it != medians.end())
        return it->second;

    return -1.0;
}

void RatioTableReporter::print (const std::vector<TableSection>& sections) const
{
    auto& out = GetOutputStream();
    // Every cell is formatted into this one 64-byte buffer, and snprintf truncates longer text.
    char cell[64];

    // Writes a cell padded with spaces to width; wider text is written whole without padding, and
    // width 0 adds nothing.
    auto put = [&out, &cell] (int width, const char* format, auto... values)
    {
        std::snprintf (cell, sizeof (cell), format, values...);
        out << cell << std::string ((size_t) std::max (0, width - (int) std::char_traits<char>::length (cell)), ' ');
    };

    for (const auto& section : sections)
    {
        out << "\n" << section.title << "\n";
        put (labelWidth, "%s", "");
        put (columnWidth, "%s", section.unit.c_str());

        for (const auto& heading : section.baselineColumns)
            put (columnWidth, "%s", heading.c_str());

        if (section.budgetNs > 0.0)
            put (columnWidth, "%s", "of budget");

        // The target heading appears only if some row of the section has a target.
        const bool hasTargets = std::any_of (section.rows.begin(), section.rows.end(),
                                             [] (const TableRow& row)
                                             { return row.targetRatio > 0.0 || row.targetBudgetShare > 0.0; });
        out << (hasTargets ? "target\n" : "\n");

        for (const auto& row : section.rows)
        {
            const double ns = nsPerItem (row.benchmark);
            put (labelWidth, "  %s", row.label.c_str());

            // A row whose benchmark gave no time prints '(not run)' and nothing more.
            if (ns < 0.0)
            {
                out << "(not run)\n";
                continue;
            }

            put (columnWidth, "%.3g", ns / section.nsPerUnit);

            // Only the ratio to the first baseline is checked against targetRatio.
            double firstRatio = -1.0;

            for (size_t column = 0; column < section.baselineColumns.size(); ++column)
            {
                // A missing or empty baseline name, or a baseline that did not run (-1), prints
                // '-'.
                const double base = column < row.baselines.size() && ! row.baselines[column].empty()
                                        ? nsPerItem (row.baselines[column])
                                        : -1.0;

                if (base > 0.0)
                {
                    const double ratio = ns / base;
                    put (columnWidth, "%.2fx", ratio);

                    if (column == 0)
                        firstRatio = ratio;
                }
                else
                {
                    put (columnWidth, "%s", "-");
                }
            }

            const double share = section.budgetNs > 0.0 ? ns / section.budgetNs : -1.0;

            if (share >= 0.0)
                put (columnWidth, "%.1f %%", 100.0 * share);

            // A ratio target takes precedence over a budget target when both are set and the ratio
            // exists; ratio 1.25 against 1.3 prints 'met, <= 1.30x'.
            if (row.targetRatio > 0.0 && firstRatio > 0.0)
                put (0, "%s %.2fx", firstRatio <= row.targetRatio ? "met, <=" : "MISSED, >", row.targetRatio);
            else if (row.targetBudgetShare > 0.0 && share >= 0.0)
                put (0, "%s %.0f %% of budget", share <= row.targetBudgetShare ? "met, <=" : "MISSED, >",
                     100.0 * row.targetBudgetShare);

            out << "\n";
        }
    }

    out << std::flush;
}
