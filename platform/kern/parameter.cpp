#include "platform/kern/parameter.h"

#include "common/kern/texthelfer.h"

#include <QCoreApplication>
#include <QStringList>

#include <fstream>
#include <string_view>

namespace {

// True when `text` starts with `praefix` (upper case) in any case; `rest` gets the tail.
bool beginnt_mit(const std::string& text, std::string_view praefix, std::string& rest) {
  if (text.size() < praefix.size()) return false;
  if (grossschreiben(std::string_view(text).substr(0, praefix.size())) != praefix) return false;
  rest = text.substr(praefix.size());
  return true;
}

}  // namespace

programm_parameter parameter_lesen(const std::vector<std::string>& args) {
  programm_parameter p;
  for (const std::string& a : args) {
    std::string rest;
    if (beginnt_mit(a, "/INI=", rest)) {
      backslash_entfernen(rest);
      if (rest.empty()) continue;
      p.ini_ordner_modus = true;
      p.ini_ordner = rest;
    } else if (beginnt_mit(a, "/LAUT=", rest)) {
      p.laut_gegeben = true;
      p.laut = rest;
    } else {
      p.dateien.push_back(a);
    }
  }
  return p;
}

std::vector<std::string> programm_argumente() {
  std::vector<std::string> args;
  if (!QCoreApplication::instance()) return args;
  // Qt has taken its own options out and decoded the rest, which can alter bytes that are
  // not UTF-8. The system's own copy of the command line keeps them: each of its entries
  // that decodes to the next of Qt's arguments is taken as it stands.
  const QStringList alle = QCoreApplication::arguments();
  std::ifstream datei("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> roh;
  for (std::string eintrag; std::getline(datei, eintrag, '\0');) roh.push_back(eintrag);
  std::size_t r = roh.empty() ? 0 : 1;
  for (qsizetype i = 1; i < alle.size(); ++i) {
    while (r < roh.size() && QString::fromLocal8Bit(roh[r].data(), static_cast<qsizetype>(
                                                                       roh[r].size())) != alle[i])
      ++r;
    if (r < roh.size()) {
      args.push_back(roh[r++]);
    } else {
      args.push_back(alle[i].toLocal8Bit().toStdString());
    }
  }
  return args;
}
