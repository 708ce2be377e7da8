/*
 * Builds and reads the texts of the Study dialog. studyChoices lists the inputs the dialog offers,
 * and the choice index held in the texts points into that list, so both must come from the same
 * model. defaultStudyForm fills both ranges around the model's current values. readStudyForm
 * parses the texts in the model's unit system, converts them to SI, and passes the request through
 * checkStudy with dialog labels. It returns either a StudyRequest or a PageFault naming the box
 * the person must mend.
 */
#include "core/analysis/study_form.h"

#include "core/analysis/study_chart.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <algorithm>

namespace flowmar {

using namespace study_form;

namespace {

// The first range gets 21 steps and the second gets 3, so a default grid draws three curves.
constexpr int kDefaultSteps = 21;
constexpr int kDefaultSecondSteps = 3;

double currentValue(const CFlowmarDoc& doc, const StudyChoice& choice) {
    // The fan number is clamped to 1..kMaxFans, so the duct inputs, whose fan is 0, still index
    // the fan arrays within bounds; their value comes from the other cases anyway.
    const auto f = static_cast<std::size_t>(std::clamp(choice.fan, 1, kMaxFans));
    switch (choice.input) {
    case StudyInput::DuctLength:
        return doc.ductLength;
    case StudyInput::DuctDiameter:
        return doc.ductDiameter;
    case StudyInput::FrictionFactor:
        return doc.frictionFactor;
    case StudyInput::LeakageResistance100:
        return doc.leakageResistance100;
    case StudyInput::AirDensity:
        return doc.airDensity;
    case StudyInput::FixedQuantity:
        return doc.fixedQuantity;
    case StudyInput::FanDistance:
        return doc.fanDistance[f];
    case StudyInput::FanFixedPressure:
        return doc.fanFixedPressure[f];
    }
    return 0;
}

// "%g" writes the shown value in its short form, so a default box reads "500" rather than
// "500.000000".
std::string shownText(const CFlowmarDoc& doc, StudyInput input, double si) {
    return formatDouble("%g", shownStudyValue(input, si, doc.unitSystem));
}

// Only checks that each text parses and converts it to SI; whether the range makes sense is left
// to checkStudy. The From, To and Steps boxes are numbered in a row from fromBox, so a fault
// points to fromBox, fromBox + 1 or fromBox + 2.
std::optional<StudyRange> readRange(const CFlowmarDoc& doc, const StudyRangeTexts& texts,
                                    const std::vector<StudyChoice>& choices, Box fromBox,
                                    PageFault& fault) {
    // A missing or stale choice index is reported on the row's From box.
    if (texts.choice < 0 || texts.choice >= static_cast<int>(choices.size())) {
        fault = {"Choose the input to vary.", fromBox};
        return std::nullopt;
    }
    const StudyChoice& choice = choices[static_cast<std::size_t>(texts.choice)];
    // "From of Duct Length": the box by its row's input, since both rows have a From.
    const std::string row = " of " + studyInputLabel(choice.input, choice.fan);
    const std::optional<double> from = parseWholeNumber(texts.from);
    if (!from) {
        fault = {messages::numberNeeded("From" + row), fromBox};
        return std::nullopt;
    }
    const std::optional<double> to = parseWholeNumber(texts.to);
    if (!to) {
        fault = {messages::numberNeeded("To" + row), fromBox + 1};
        return std::nullopt;
    }
    const std::optional<int> steps = parseWholeInteger(texts.steps);
    if (!steps) {
        fault = {messages::wholeNumberNeeded("Steps" + row), fromBox + 2};
        return std::nullopt;
    }
    const Quantity quantity = studyInputQuantity(choice.input);
    StudyRange range;
    range.input = choice.input;
    range.fan = choice.fan;
    range.from = fromShown(quantity, *from, doc.unitSystem);
    range.to = fromShown(quantity, *to, doc.unitSystem);
    range.steps = *steps;
    return range;
}

} // namespace

std::vector<StudyChoice> studyChoices(const CFlowmarDoc& doc) {
    std::vector<StudyChoice> choices;
    // Duct inputs carry fan 0, and fan inputs carry their 1-based number.
    const auto add = [&](StudyInput input, int fan) {
        choices.push_back({input, fan, studyInputTitle(input, fan, doc.unitSystem)});
    };
    for (const StudyInput input :
         {StudyInput::DuctLength, StudyInput::DuctDiameter, StudyInput::FrictionFactor,
          StudyInput::LeakageResistance100, StudyInput::AirDensity, StudyInput::FixedQuantity}) {
        add(input, 0);
    }
    // With 2 fans there are 10 choices: indices 6 and 7 are fan 1's distance and fixed pressure,
    // and 8 and 9 are fan 2's. A negative fan count adds none.
    for (int i = 1; i <= std::clamp(doc.fanCount, 0, kMaxFans); ++i) {
        add(StudyInput::FanDistance, i);
        add(StudyInput::FanFixedPressure, i);
    }
    return choices;
}

// The default range runs from half to one and a half times the current value: a 1000 m duct gives
// 500 to 1500 in 21 steps. A current value of zero gives 0 to 0.
StudyRangeTexts defaultRange(const CFlowmarDoc& doc, const StudyChoice& choice, int index) {
    const double value = currentValue(doc, choice);
    StudyRangeTexts texts;
    texts.choice = index;
    texts.from = shownText(doc, choice.input, value * 0.5);
    texts.to = shownText(doc, choice.input, value * 1.5);
    texts.steps = std::to_string(kDefaultSteps);
    return texts;
}

StudyFormTexts defaultStudyForm(const CFlowmarDoc& doc, std::optional<double> requiredFace) {
    const std::vector<StudyChoice> choices = studyChoices(doc);
    StudyFormTexts texts;
    // The first range starts on duct length and the second on duct diameter. Both indices exist
    // because the six duct inputs are always listed first.
    texts.first = defaultRange(doc, choices[0], 0);
    texts.second = defaultRange(doc, choices[1], 1);
    texts.second.steps = std::to_string(kDefaultSecondSteps);
    // The required box is filled only when a requirement is given.
    if (requiredFace) {
        texts.requiredFaceQuantity =
            formatDouble("%g", toShown(Quantity::AirQuantity, *requiredFace, doc.unitSystem));
    }
    return texts;
}

std::variant<StudyRequest, PageFault> readStudyForm(const CFlowmarDoc& doc,
                                                    const StudyFormTexts& texts) {
    const std::vector<StudyChoice> choices = studyChoices(doc);
    PageFault fault;
    StudyRequest request;
    const std::optional<StudyRange> first = readRange(doc, texts.first, choices, kFirstFrom, fault);
    if (!first) {
        return fault;
    }
    request.first = *first;
    // The second row is read only when it is switched on; otherwise its texts are ignored,
    // whatever they hold.
    if (texts.useSecond) {
        const std::optional<StudyRange> second =
            readRange(doc, texts.second, choices, kSecondFrom, fault);
        if (!second) {
            return fault;
        }
        request.second = second;
    }
    // A box holding only spaces or tabs counts as empty and sets no requirement.
    if (texts.requiredFaceQuantity.find_first_not_of(" \t") != std::string::npos) {
        const std::optional<double> required = parseWholeNumber(texts.requiredFaceQuantity);
        if (!required) {
            return PageFault{messages::numberNeeded("Required face quantity"), kRequired};
        }
        request.requiredFaceQuantity = fromShown(Quantity::AirQuantity, *required, doc.unitSystem);
    }
    if (std::optional<StudyRefusal> refused = checkStudy(doc, request, StudyNaming::Labels)) {
        using Part = StudyRefusal::Part;
        // A refusal of the first range or of the whole request points to the first From box.
        const Box box = refused->part == Part::Required ? kRequired
                        : refused->part == Part::Second ? kSecondFrom
                                                        : kFirstFrom;
        return PageFault{std::move(refused->message), box};
    }
    return request;
}

} // namespace flowmar
