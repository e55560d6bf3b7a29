#pragma once

namespace vesk {

// A print-preview window of its own (every setting at its default) showing PreviewReport,
// which the caller prepared; placed 10 twips from the screen's top left and shown modally.
// A failure reaches the caller.
void ShowPrintPreview();

} // namespace vesk
