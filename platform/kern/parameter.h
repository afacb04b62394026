#pragma once
// The command line of the four programs. A parameter that starts with "/INI=" (any case)
// names the data folder, one that starts with "/LAUT=" the sound volume; every other
// parameter is a file name, kept exactly as typed. Paths are the file system's bytes.
#include <string>
#include <vector>

struct programm_parameter {
  // "/INI=folder" was given with a folder: the only folder for settings and data files.
  // One trailing "/" or "\" is removed. "/INI=" with nothing after it names no folder
  // and is ignored (it would point the files at the root folder).
  bool ini_ordner_modus = false;
  std::string ini_ordner;
  // "/LAUT=text": the text after "=", as typed; the program that takes a volume reads it.
  bool laut_gegeben = false;
  std::string laut;
  // Every other parameter, in order.
  std::vector<std::string> dateien;
};

// Reads the parameters without the program name (argv[1] on). When a prefix occurs more
// than once, the last one counts.
programm_parameter parameter_lesen(const std::vector<std::string>& args);

// The parameters of the running program (QCoreApplication::arguments without the
// program name and Qt's own options), each with the bytes the system gave it; empty
// without an application object.
std::vector<std::string> programm_argumente();
