/*
 * Holds the fixed table of ZQ54 gas variants and matches model texts against it by substring. find
 * walks a fixed index order so that a variant text extending another wins. indexOf and the page
 * build on find. The returned pointers stay valid because the table is a function-local static.
 */
#include "zq54variants.h"

namespace Zq54Variants {

const QList<Variant>& variants()
{
    static const QList<Variant> table{
        {0, "ZQ54-NO-1000", false, false},  {1, "ZQ54-NO-50", false, false},
        {2, "ZQ54-NH3-100", false, false},  {3, "ZQ54-NH3-1000", false, false},
        {4, "ZQ54-H2S", false, false},      {5, "ZQ54-ETO", false, false},
        {6, "ZQ54-HCL", false, false},      {7, "ZQ54-C2H4-5", false, false},
        {8, "ZQ54-C2H4-10", false, false},  {9, "ZQ54-C2H4-100", false, false},
        {10, "ZQ54-H2-4", true, true},      {11, "ZQ54-O2", true, false},
        {12, "ZQ54-VOC-2000", false, false},
    };
    return table;
}

const Variant* find(const QString& modelName)
{
    // A text that extends another is tried first ("ZQ54-NH3-1000" before
    // "ZQ54-NH3-100"); the rest in table order.
    static const int order[] = {0, 1, 3, 2, 4, 5, 6, 7, 9, 8, 10, 11, 12};
    const QList<Variant>& table = variants();
    // The same rule orders the C2H4 entries: "ZQ54-C2H4-100" contains "ZQ54-C2H4-10", so index 9
    // is tried before 8.
    for (int i : order) {
        if (modelName.contains(QLatin1String(table.at(i).text)))
            return &table.at(i);
    }
    return nullptr;
}

int indexOf(const QString& modelName)
{
    const Variant* v = find(modelName);
    return v ? v->index : kUnknown;
}

QString modelName(const QString& version)
{
    const int cut = version.indexOf(QLatin1Char('_'));
    // Example: "ZQ54-O2_x" is cut at position 7, giving "ZQ54-O2"; a text with no "_" is returned
    // whole.
    return cut < 0 ? version : version.left(cut);
}

} // namespace Zq54Variants
