// The calculator's main block, minus the event loop.
#include "calculator/programm.h"

#include "calculator/kalkulixo_zustand.h"
#include "platform/gui/hinweis_zeiten.h"
#include "platform/gui/schriften.h"
#include "platform/kern/text_1252.h"

#include <QApplication>
#include <QEvent>

namespace kalkulixo {

void anwendung_einrichten() {
  // The title as the application's name, not as its display name: Qt would append a
  // display name to every window title.
  QCoreApplication::setApplicationName(aus_1252(programm_titel));
  QGuiApplication::setQuitOnLastWindowClosed(false);
  schriften_einrichten();
  hinweis_zeiten_setzen(hinweis_pause(), hinweis_dauer_ms);
}

// Notices when form1 has been closed: the close handler has run by then, and the window
// is hidden for good.
class programm::ende_filter : public QObject {
 public:
  ende_filter(programm& p) : QObject(p.form1.get()), p_(p) {}

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (objekt == p_.form1.get() && ereignis->type() == QEvent::Hide &&
        !ereignis->spontaneous() && p_.bei_ende)
      p_.bei_ende();
    return false;
  }

 private:
  programm& p_;
};

programm::programm(const std::vector<std::string>& parameter)
    : bei_ende([] { QCoreApplication::quit(); }) {
  auto merken = [this](QWidget* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    reihenfolge.emplace_back(name);
  };

  form1 = std::make_unique<Tform1>(parameter);
  merken(form1.get(), "form1");
  Form9 = new TForm9(form1.get());
  merken(Form9, "Form9");
  Form4 = new TForm4(Form9);
  merken(Form4, "Form4");
  Form9->bild_zeigen = [this] { Form4->exec(); };

  common::hilfe_vorgaben hilfe;
  hilfe.dateiname = hilfe_dateiname;
  hilfe.ordner = [] { return zustand().programmordner; };
  hilfe.pfad_anzeigen = true;
  hilfe.knopf_bild = QStringLiteral(":/kalkulixo/fenster_zu.png");
  Form90 = new TForm90(form1.get(), std::move(hilfe));
  merken(Form90, "Form90");

  Form91 = new TForm91(form1.get(), common::frage_variante::rechner);
  merken(Form91, "Form91");
  hinweis_einsetzen(*form1, *Form91);

  form1->zusatzfenster_setzen(this);
  ende_filter_ = new ende_filter(*this);
  form1->installEventFilter(ende_filter_);
}

programm::~programm() {
  form1->zusatzfenster_setzen(nullptr);
  // The filter goes first: destroying form1 hides it, and that is no close any more.
  delete ende_filter_;
}

void programm::programm_info() { Form9->exec(); }

void programm::hilfe_anzeigen() { Form90->umschalten(); }

}  // namespace kalkulixo
