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
    int16_t sidewaysShift = 0;    // extra spacer lines before a block (positive: left)
    int16_t headingDownShift = 0; // extra blanks before the heading (positive: down)
    int16_t nameDownShift = 0;    // extra blanks before the name, furigana and address
    float spacerFontSize = 4.0f;  // size of a spacer line
    float spacerLineWidth = 0.0f; // width of one spacer line; measured when the page is prepared
    QString measuringChar = QStringLiteral("\u3000");
    quint32 inkColor = 0; // 0x00BBGGRR; 0 is black
};

// The layout's own working values: it sets each before it reads it. Each
// composition and each preview has its own.
struct LayoutScratch
{
    int16_t headingSizeOffset = 0;
    int16_t nameSizeOffset = 0;
    int16_t topBlankCount = 0;
    int16_t spacerLineCount = 0;
    int16_t titleFontSize = 0;
    int16_t twoLineHeadingFontSize = 0;
    int16_t titleBlankCount = 0;
    int16_t savedSelFontSize = 0;
    float measureFontSize = 0.0f;
    float measuredCharWidth = 0.0f;
    float measuredBlockWidth = 0.0f;
    QString laidOutName;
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
