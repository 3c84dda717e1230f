#pragma once

#include <QString>

#include <cstdint>

namespace layout {

// What one composition is given besides the entries: the size's shifts,
// the spacer values, the measuring character and the ink. A job's plan
// carries it; the layout only reads it.
//
// Integers are 16-bit (every sum on them is checked), Singles are float,
// widths are millimetres and sizes points.
struct LayoutJobInput
{
    int16_t SidewaysShift = 0;    // extra spacer lines before a block (positive: left)
    int16_t HeadingDownShift = 0; // extra blanks before the heading (positive: down)
    int16_t NameDownShift = 0;    // extra blanks before the name, furigana and address
    float SpacerFontSize = 4.0f;  // size of a spacer line
    float SpacerLineWidth = 0.0f; // width of one spacer line; measured when the page is prepared
    QString MeasuringChar = QStringLiteral("\u3000");
    quint32 InkColor = 0;         // 0x00BBGGRR; 0 is black
};

// The layout's own working values: it sets each before it reads it. Each
// composition and each preview has its own.
struct LayoutScratch
{
    int16_t HeadingSizeOffset = 0;
    int16_t NameSizeOffset = 0;
    int16_t TopBlankCount = 0;
    int16_t SpacerLineCount = 0;
    int16_t TitleFontSize = 0;
    int16_t TwoLineHeadingFontSize = 0;
    int16_t TitleBlankCount = 0;
    int16_t SavedSelFontSize = 0;
    float MeasureFontSize = 0.0f;
    float MeasuredCharWidth = 0.0f;
    float MeasuredBlockWidth = 0.0f;
    QString LaidOutName;
};

// The record one composition works on: its input and its working values.
struct LayoutJob
    : LayoutJobInput
    , LayoutScratch
{
    LayoutJob() = default;
    explicit LayoutJob(const LayoutJobInput &input)
        : LayoutJobInput(input)
    {
    }
};

} // namespace layout
