#pragma once

#include "layout/LayoutInputs.h"

#include <QString>

#include <span>

// The built-in paper kinds as far as a composition needs them: row, kind
// name, default paper size and heading sizes. Tests and benchmarks use it in
// place of the program's catalogue.
struct CatalogueRow
{
    const char16_t *kindName;
    int16_t defaultWidthMm;
    int16_t defaultHeightMm;
    HeadingSizeRow headingSizes;
};

std::span<const CatalogueRow> catalogueRows();

// The heading-size column with room for all 101 rows, the unused ones 0.
std::span<const HeadingSizeRow> catalogueHeadingSizes();

// The row of a kind name (exact), or -1.
int catalogueRowOf(const QString &kindName);
