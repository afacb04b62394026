#pragma once
// Fills a QTextDocument from the RTF reader's model (common/kern/rtf_lesen.h).
#include "common/kern/rtf_lesen.h"

class QTextDocument;

// Replaces the document's content: one block per paragraph (alignment, left indent,
// space before and after), its runs in their formatting (bold, italic, underline, size,
// colour when the run has one). The whole document is set in "Arial" 10 pt, the one font
// of the help texts.
void rtf_in_textdokument(const rtf_dokument& quelle, QTextDocument& ziel);
