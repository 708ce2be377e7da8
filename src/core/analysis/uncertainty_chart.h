// The pictures of an uncertainty run: the histogram of the face quantity with the required face
// quantity as a line and the probability of meeting it, and the tornado chart of the sensitivity
// (each input alone at its 10th and 90th percentile, largest swing on top). Drawn in the Graph
// View's 800 x 600 logical space with its font, so that the window, the printed page and the
// command line's SVG show the same picture. Quantities in the model's units.
#pragma once

#include "core/analysis/uncertainty.h"
#include "core/views/drawing.h"

#include <string>
#include <vector>

namespace flowmar {

// Equal bins over the values: `low` is the first bin's lower edge.
struct HistogramBins {
    double low = 0;
    double width = 1;
    std::vector<int> counts;
};

// Bins that split each of the axis's round steps into one, two, four or five, about the square
// root of the count of values in all (at most 50); every value in exactly one bin.
HistogramBins histogramBins(const std::vector<double>& values, double axisLow, double axisStep,
                            int axisDivisions);

// "79.1 % ± 0.9 % of samples deliver at least 17.00 m³/s at the face.", or empty with no
// requirement.
std::string probabilitySentence(const UncertaintyResult& result, const UncertaintyRequest& request,
                                int unitSystem);

// "Face quantity (m³/s): mean 17.52, standard deviation 0.61; 5 % 16.50, median 17.51, 95 %
// 18.53." and the same for the fan end, then the stopped samples: the lines the dialog shows.
std::vector<std::string> uncertaintySummary(const UncertaintyResult& result,
                                            const UncertaintyRequest& request, int unitSystem);

// Empty drawings when no sample ran (the histogram) or no input has a swing (the tornado).
Drawing uncertaintyHistogram(const UncertaintyResult& result, const UncertaintyRequest& request,
                             int unitSystem);
Drawing uncertaintyTornado(const UncertaintyResult& result, const UncertaintyRequest& request,
                           int unitSystem);

// One row per sample that ran, in m³/s with every digit: "sample,face_quantity_m3s,
// fan_end_quantity_m3s" as a study's table names them.
std::string uncertaintyCsv(const UncertaintyResult& result);

} // namespace flowmar
