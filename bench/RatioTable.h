#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// One line of the table: a benchmark and the baselines it is divided by (names as registered).
struct TableRow
{
    std::string label;
    std::string benchmark;
    std::vector<std::string> baselines; // one per column of the section, "" for none
    double targetRatio = 0.0;           // limit for the ratio to the first baseline; 0 for none
    double targetBudgetShare = 0.0;     // limit for the share of the section's budget (0.1 = 10 %); 0 for none
};

// A block of the table. Every benchmark counts "items" (samples, constructions, frames); a figure is
// the median time per item, shown in `unit` (`nsPerUnit` nanoseconds each).
struct TableSection
{
    std::string title;
    std::string unit;
    double nsPerUnit = 1.0;
    std::vector<std::string> baselineColumns; // column headings of the ratios
    double budgetNs = 0.0;                    // when set, a column with the share of this budget
    std::vector<TableRow> rows;
};

// Passes everything to the console and keeps the time per item of every run, so the ratio table can
// be printed from figures of one run.
class RatioTableReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override;

    // Median nanoseconds per item of a benchmark; negative if it did not run.
    double nsPerItem (const std::string& benchmark) const;

    void print (const std::vector<TableSection>& sections) const;

private:
    std::map<std::string, std::vector<double>> repetitions;
    std::map<std::string, double> medians;
};
