// The coded values of a duct model that every reader checks the same way.
#pragma once

#include <string>
#include <string_view>

namespace flowmar {

class CFlowmarDoc;
struct FanCurve;

// A code outside its list: the JSON key that holds it and the fault in words ("the unit system
// (7) must be 0 (Imperial) or 1 (SI)"); both empty when every code is listed.
struct CodeFault {
    std::string_view key;
    std::string fault;
    bool empty() const { return fault.empty(); }
};

// The first code of the model outside its list (duct type, solution mode, the fixed quantity's
// location, unit system, execution mode, the zones and transition switches, the entrance and
// exit types, the zero pressure line). Execute and the views would otherwise take a stray code
// for one of the listed values: a unit system of 7 shows Imperial, a zones switch of 5 is
// neither on nor off.
CodeFault refusedCode(const CFlowmarDoc& doc);
// The fault of a fan database's unit system outside its list, or empty.
std::string refusedUnitSystem(int unitSystem);

// The first input value that is not a finite number ("the duct length is not a finite number"),
// or empty. NaN or infinity in an input runs to results of NaN, and JSON cannot hold them, so a
// model carrying one could be neither solved nor converted. Stored results are not inputs and
// are left as the file has them.
std::string refusedNumber(const CFlowmarDoc& doc);
// The same for one fan curve of a database, numbered from 1.
std::string refusedCurveNumber(const FanCurve& curve, int fanNumber);

} // namespace flowmar
