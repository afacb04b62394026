#pragma once
// Stand-ins for the Windows fonts that settings and scenes name, one table for the suite:
//   "Arial"                  -> Liberation Sans
//   "MS Sans Serif", "Tahoma" -> DejaVu Sans, else Liberation Sans
//   "Lucida Console"         -> Liberation Mono, else DejaVu Sans Mono
//   "Courier New"            -> Liberation Mono, else DejaVu Sans Mono
//   "Times New Roman"        -> Liberation Serif, else DejaVu Serif
// Every main block calls `schriften_einrichten()` once before it creates a window.

// Installs the table through QFont::insertSubstitutions (once per process; later calls
// do nothing).
void schriften_einrichten();
