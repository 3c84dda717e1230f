#pragma once

#include <QString>

#include <cstdint>

namespace layout {

// The main window's working record of one composition. The dispatcher fills
// the inputs (the three shifts from the job's plan, the spacer values, the
// measuring character and the ink); the layout sets every other field
// before it reads it, and the fields keep their last values after the job.
//
// Integers are 16-bit (every sum on them is checked), Singles are float,
// widths are millimetres and sizes points.
struct LayoutJob
{
    // Inputs, set by the dispatcher.
    int16_t SidewaysShift = 0;    // extra spacer lines before a block (positive: left)
    int16_t HeadingDownShift = 0; // extra blanks before the heading (positive: down)
    int16_t NameDownShift = 0;    // extra blanks before the name, furigana and address
    float SpacerFontSize = 4.0f;  // size of a spacer line
    float SpacerLineWidth = 0.0f; // width of one spacer line; 0 until a job measures it
    QString MeasuringChar = QStringLiteral("\u3000");
    quint32 InkColor = 0;         // 0x00BBGGRR; 0 is black

    // Working values of the layout.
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

} // namespace layout
