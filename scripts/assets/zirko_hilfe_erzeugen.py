#!/usr/bin/env python3
"""Writes the geometry program's help text assets/zirko_help.rtf from the text below.

The file uses only the small RTF subset the suite's reader understands (paragraphs,
bold, italic, size, colour table, left indent, spacing) and is 7-bit clean: characters
above 127 are written as \\'hh in Windows-1252. In the text, *word* is set in bold. The
build does not run this script; its output is committed. Run it again from the
repository root after changing the text."""

import os
import re

TITEL = "Zanvo Geometrie \u2013 Hilfe"
UNTERTITEL = "dynamische Geometrie f\u00fcr die Schule"

# Each chapter: a heading and its paragraphs; a paragraph starting with "- " is a list item.
KAPITEL = [
    ("Das Programm", [
        "Mit Zanvo Geometrie konstruieren Sie in der Ebene: Punkte, Strecken, Strahlen, Geraden, "
        "Kreise, Mittelpunkte, Mittelsenkrechten, Lote, Senkrechte, Parallelen, "
        "Winkelhalbierende, Schnitt- und Spiegelpunkte, Texte, Winkel- und L\u00e4ngenanzeigen "
        "sowie Strahlen und Geraden mit festem Winkel. Jedes Objekt merkt sich, aus welchen "
        "Objekten es entstanden ist. Zieht man einen freien Punkt mit der Maus, rechnet das "
        "Programm alle abh\u00e4ngigen Objekte neu und zeichnet das Bild neu.",
    ]),
    ("Fenster und Statusleiste", [
        "Oben und links liegen die beiden Werkzeugleisten mit den Kn\u00f6pfen f\u00fcr die "
        "Konstruktionswerkzeuge, die Szenen, die Ansicht und die weiteren Fenster. Die Mitte "
        "nimmt die Zeichenfl\u00e4che mit Raster und Achsen ein, rechts und unten liegen die "
        "Bildlaufleisten.",
        "Die Statusleiste zeigt links, welches Werkzeug aktiv ist, in der Mitte den n\u00e4chsten "
        "Schritt der Konstruktion oder eine Beschreibung des Objekts unter dem Mauszeiger und "
        "rechts die Koordinaten des Mauszeigers.",
    ]),
    ("Konstruktionswerkzeuge", [
        "Ein Klick auf einen Werkzeugknopf schaltet das Werkzeug ein, ein zweiter Klick wieder "
        "aus. Die meisten Werkzeuge gibt es auch im Men\u00fc *Zeichnen*. Die Statusleiste sagt, "
        "welches Objekt als N\u00e4chstes gew\u00e4hlt werden soll.",
        "- Nach einer fertigen Konstruktion schaltet sich das Werkzeug aus. Dr\u00fccken Sie den "
        "Werkzeugknopf mit der *rechten* Maustaste, bleibt es eingeschaltet, bis Sie es wieder "
        "ausschalten (nicht bei Strahl und Gerade mit festem Winkel).",
        "- Die Taste *Esc* oder der Knopf \u201eaktuelle Zeichenaktion beenden\u201c beendet ein "
        "laufendes Werkzeug; ein halb fertiges Objekt wird dabei zur\u00fcckgenommen.",
        "- Endpunkte von Strecken, Strahlen und Geraden k\u00f6nnen vorhandene Punkte sein oder "
        "beim Klicken neu entstehen.",
    ]),
    ("Ziehen, Verschieben und Zoomen", [
        "- Ist kein Werkzeug aktiv, zieht man freie Punkte, Texte sowie Winkel- und "
        "L\u00e4ngenanzeigen mit der linken Maustaste an eine neue Stelle.",
        "- Zieht man auf einer freien Stelle der Zeichenfl\u00e4che, verschiebt sich das "
        "Koordinatensystem.",
        "- Das Mausrad rollt das Bild nach oben und unten; \u00fcber der unteren Bildlaufleiste "
        "rollt es seitw\u00e4rts.",
        "- Die Zoomkn\u00f6pfe vergr\u00f6\u00dfern und verkleinern das Bild um den Faktor 2 "
        "(zum Ursprung hin). Der Knopf \u201eStandardkoordinateneinstellungen\u201c stellt die "
        "Standardansicht wieder her.",
    ]),
    ("Namen und Beschriftungen", [
        "Jedes Objekt bekommt einen Namen aus einem Kennbuchstaben und einer laufenden Nummer, "
        "zum Beispiel P01 f\u00fcr den ersten Punkt oder k01 f\u00fcr den ersten Kreis. Ist im "
        "Men\u00fc *Optionen* die Punktbeschriftung in der Form A, B, C, ... eingeschaltet, "
        "tragen neue Punkte die Buchstaben A, B, C und so weiter als Beschriftung.",
    ]),
    ("R\u00fcckg\u00e4ngig und L\u00f6schen", [
        "Der Knopf \u201er\u00fcckg\u00e4ngig\u201c (auch im Men\u00fc *Bearbeiten*) nimmt die "
        "zuletzt gebauten Objekte Schritt f\u00fcr Schritt zur\u00fcck. Der L\u00f6schknopf "
        "leert die Zeichenfl\u00e4che nach einer R\u00fcckfrage; mit der rechten Maustaste "
        "gedr\u00fcckt, l\u00f6scht er ohne Frage.",
    ]),
    ("Listen und Kontextmen\u00fcs", [
        "Im Men\u00fc *Bearbeiten* \u00f6ffnet jede Objektart eine eigene Liste aller Objekte "
        "dieser Art. Dort w\u00e4hlt man ein Objekt und bearbeitet es \u00fcber sein "
        "Kontextmen\u00fc; die Taste *Enter* \u00f6ffnet es f\u00fcr die gew\u00e4hlte Zeile.",
        "Ein Klick mit der rechten Maustaste auf ein Objekt der Zeichnung \u00f6ffnet sein "
        "Kontextmen\u00fc mit den Befehlen f\u00fcr dieses Objekt.",
    ]),
    ("Standardformate", [
        "Im Men\u00fc *Optionen* legen Sie fest, wie neue Objekte jeder Art aussehen: Punktform, "
        "Linienform und -st\u00e4rke, Farben (auch zuf\u00e4llige Farben), angezeigte Teile, "
        "Schriften und Rahmen. Die Einstellungen gelten f\u00fcr die n\u00e4chsten Objekte und "
        "bleiben beim n\u00e4chsten Start erhalten.",
    ]),
    ("Raster und Achsen", [
        "Der Knopf \u201eRaster- und Achseneinstellungen\u201c \u00f6ffnet ein Fenster f\u00fcr den "
        "sichtbaren Bereich der x- und y-Achse, die Rasterabst\u00e4nde, die Art des Rasters, "
        "die Achsenbeschriftung und die Farben von Raster und Hintergrund.",
    ]),
    ("Punkte \u00fcber Koordinaten, Kurven und Spuren", [
        "- Das Fenster \u201exy-Punkt setzen\u201c setzt Punkte an eingegebene Koordinaten. Jede "
        "Koordinate darf eine Zahl oder ein Term sein, zum Beispiel sqrt(2).",
        "- Das Fenster \u201eImplizite Kurve\u201c zeichnet die Kurve F(x,y) = 0 zu einem "
        "eingegebenen Term F \u00fcber einem x-Bereich.",
        "- Im Kontextmen\u00fc eines Punktes schaltet \u201eSpur ziehen\u201c die Spur ein: "
        "bewegt sich der Punkt, entsteht eine Spurkurve.",
    ]),
    ("Dreieck", [
        "Das Fenster \u201eDreieck\u201c (Men\u00fc *Berechnen*, \u201eDreiecksdaten\u201c) nimmt "
        "die Ecken A, B und C als Terme und berechnet Seiten, Winkel, Fl\u00e4che, "
        "Seitenmitten, Schwerpunkt, H\u00f6hen, H\u00f6henschnittpunkt, Inkreis und Umkreis. "
        "Auf Wunsch entstehen daraus Objekte in der Zeichnung.",
    ]),
    ("Animation", [
        "Das Fenster \u201eAnimation\u201c bewegt bis zu drei Punkte in x- oder y-Richtung "
        "zwischen zwei Grenzen hin und her. Alles, was auf diesen Punkten aufbaut, bewegt sich "
        "mit.",
    ]),
    ("Rechnerfenster", [
        "Der Knopf \u201eKalkulo\u201c \u00f6ffnet und schlie\u00dft ein kleines Rechenfenster "
        "f\u00fcr Terme in der \u00fcblichen Schreibweise, mit Ergebnis und Speicher.",
    ]),
    ("Szenen speichern und laden", [
        "Im Men\u00fc *Datei* und mit den Kn\u00f6pfen der Werkzeugleiste speichern Sie die "
        "Konstruktion als Szene (Dateiendung .psd) und laden sie wieder. Beim Beenden merkt "
        "sich das Programm die aktuelle Konstruktion und zeigt sie beim n\u00e4chsten Start "
        "wieder an.",
    ]),
    ("Bilder exportieren und drucken", [
        "- \u201eGrafik als Bild exportieren\u201c (Men\u00fc *Datei*) speichert die ganze "
        "Zeichnung als Bild (bmp, jpg, emf oder wmf).",
        "- \u201eBildausschnitt exportieren\u201c: Sie ziehen mit der Maus ein Rechteck auf und "
        "w\u00e4hlen dann, ob der Ausschnitt gespeichert, gedruckt oder in die Zwischenablage "
        "kopiert wird.",
        "- \u201edrucken\u201c druckt die Zeichnung auf eine Seite. Unter *Optionen* w\u00e4hlen "
        "Sie mit \u201eDruckgr\u00f6\u00dfe w\u00e4hlen\u201c die Gr\u00f6\u00dfe und die "
        "R\u00e4nder, mit \u201eDruckereinstellungen\u201c den Drucker.",
    ]),
    ("Personalisierung und Info", [
        "Ein Klick mit der rechten Maustaste auf eine freie Stelle der oberen Werkzeugleiste "
        "\u00f6ffnet das Fenster \u201ePersonalisierung\u201c. Die beiden Hinweise (zum Beispiel "
        "Klasse und Schule, je h\u00f6chstens 40 Zeichen) erscheinen nach \u201eOK\u201c "
        "sofort im Fenstertitel und beim n\u00e4chsten Start im Startfenster.",
        "Der Men\u00fcpunkt *Info*, ein Doppelklick auf die obere Werkzeugleiste oder ein Klick auf "
        "eine freie Stelle des Hauptfensters zeigt die Programminformationen.",
    ]),
    ("Tasten", [
        "- *F1* \u00f6ffnet diese Hilfe und schlie\u00dft sie wieder, auch aus den meisten "
        "Dialogen heraus. In der Hilfe schlie\u00dfen *F1* und *Esc* das Fenster.",
        "- *Esc* beendet ein laufendes Werkzeug; l\u00e4uft keines, fragt das Programm, ob es "
        "beendet werden soll.",
        "- In den meisten Dialogen springen *Enter* und die Pfeiltaste nach unten zum n\u00e4chsten "
        "Feld, die Pfeiltaste nach oben zum vorigen. *Bild ab* l\u00f6st die Hauptaktion des "
        "Dialogs aus, *Esc* schlie\u00dft ihn.",
    ]),
    ("Startparameter", [
        "- */INI=Ordner* legt den Ordner fest, in dem das Programm seine Einstellungen, "
        "Termlisten und die zuletzt bearbeitete Konstruktion liest und schreibt.",
        "- Ein Dateiname auf der Befehlszeile \u00f6ffnet diese Szene nach dem Start.",
    ]),
]

FARBEN = r"{\colortbl;\red0\green0\blue128;\red0\green128\blue128;}"


def rtf_text(text):
    """Escapes a text and sets *word* in bold."""
    teile = []
    for i, stueck in enumerate(re.split(r"\*([^*]+)\*", text)):
        aus = []
        for z in stueck:
            if z in "\\{}":
                aus.append("\\" + z)
            elif ord(z) < 128:
                aus.append(z)
            else:
                aus.append("\\'%02x" % z.encode("cp1252")[0])
        s = "".join(aus)
        teile.append("{\\b %s}" % s if i % 2 else s)
    return "".join(teile)


def erzeugen():
    zeilen = [
        r"{\rtf1\ansi\ansicpg1252\deff0",
        r"{\fonttbl{\f0\fswiss Arial;}}",
        FARBEN,
        r"\uc1\f0\fs20",
        r"\pard\qc\sa60\cf1\b\fs32 " + rtf_text(TITEL) + r"\b0\fs20\cf0\par",
        r"\pard\qc\sa200\cf2\i\fs22 " + rtf_text(UNTERTITEL) + r"\i0\fs20\cf0\par",
    ]
    for ueberschrift, absaetze in KAPITEL:
        zeilen.append(r"\pard\sb240\sa80\cf1\b\fs26 " + rtf_text(ueberschrift)
                      + r"\b0\fs20\cf0\par")
        for a in absaetze:
            if a.startswith("- "):
                zeilen.append(r"\pard\li300\sa40 \'95  " + rtf_text(a[2:]) + r"\par")
            else:
                zeilen.append(r"\pard\sa100 " + rtf_text(a) + r"\par")
    zeilen.append("}")
    return "\r\n".join(zeilen) + "\r\n"


def main():
    ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                        "zirko_help.rtf")
    with open(ziel, "w", encoding="ascii", newline="") as f:
        f.write(erzeugen())


if __name__ == "__main__":
    main()
