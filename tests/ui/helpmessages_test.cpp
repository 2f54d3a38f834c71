// The help and history commands show their boxes one after another, each with its own title,
// text and style, the maker's web address where the texts name it, all over the given parent.

#include <QApplication>
#include <QList>
#include <QWidget>
#include <QtTest>

#include "application.h"
#include "helpmessages.h"
#include "scripteddialogs.h"
#include "testenvironment.h"

namespace {

// One expected box. The defaulted comparison covers title, text and style together; the parent is
// left out because it is the same for the whole sequence and is checked on its own.
struct Shown {
    QString title;
    QString text;
    NoticeStyle style;
    bool operator==(const Shown&) const = default;
};

// The list order is the order in which the boxes must appear, and the texts must match to the
// letter, accents and odd spacing included. An edit to the wording in the program has to be
// repeated here. The last text takes the address from MakerWebAddress(), so a change of address
// alone needs no edit.
const QList<Shown> kHelp = {
    {QStringLiteral("Ayuda 1/6"),
     QStringLiteral("El juego consiste en: ubicar 5 barcos en el casillero de la derecha y después "
                    "intentar encontrar donde están los de la computadora. Si los hundís antes que "
                    "la máquina, ganás."),
     NoticeStyle::plain},
    {QStringLiteral("Ayuda 2/6"),
     QStringLiteral("Para empezar hay que poner los 5 barcos, pero estos no se pueden tocar, ni en "
                    "diagonal. En las versiones anteriores no se permitía poner en los bordes, "
                    "pero ahora sí se puede."),
     NoticeStyle::plain},
    {QStringLiteral("Ayuda 3/6"),
     QStringLiteral("Se puede elegir el tamaño del barco a poner con los botones de opciones y la "
                    "dirección, activando o desactivando la casilla HORIZONTAL. Acordate que los "
                    "barcos se ponen hacia abajo o la derecha, es decir, si se hace click en 9,9, "
                    "solo se puede poner un barco de tamaño 1"),
     NoticeStyle::plain},
    {QStringLiteral("Ayuda 4/6"),
     QStringLiteral("Después de poner los barcos, hay que intentar descubrir los barcos de la "
                    "máquina, haciendo click en los casilleros de la izquierda."),
     NoticeStyle::plain},
    {QStringLiteral("Ayuda 5/6"),
     QStringLiteral("Si el casillero se pone azul es agua, le erraste; si dice un numero o una X "
                    "(dependiendo de lo elegido)y el recuadro se pone rojo, le pegaste a un barco"),
     NoticeStyle::plain},
    {QStringLiteral("Ayuda 6/6"),
     QStringLiteral("Espero que te diviertas. Visita ") + MakerWebAddress(), NoticeStyle::plain},
};

// Styles vary within this sequence: the first three boxes and the last one are information, the
// six between them plain. A single style for the whole list would therefore fail.
const QList<Shown> kHistory = {
    {QStringLiteral("Versión Inicial 1.0 Fecha 20/07/03"),
     QStringLiteral("Esta versión era una prueba que hice, tenía lo básico, pero no estaba "
                    "preparado para terminar"),
     NoticeStyle::information},
    {QStringLiteral("Versión 1.1 Fecha: 20/07/03"),
     QStringLiteral("Mejoró la estética y el funcionamiento, pero seguía con errores, en "
                    "particular en la ubicación de los barcos propios; además no permitía ubicar "
                    "los barcos en los bordes."),
     NoticeStyle::information},
    {QStringLiteral("Versión 1.2 Fecha 25/07/03"),
     QStringLiteral("Esta versión tuvo importantes cambios: los errores de ubicación de barcos "
                    "desaparecieron, se puede poner barcos en los bordes, en el final se detiene "
                    "correctamente, se puede reiniciar, aparece la ayuda, etc."),
     NoticeStyle::information},
    {QStringLiteral("Versión 1.3 Fecha 03/08/03"),
     QStringLiteral("Esta versión termina de perfeccionar el diálogo con la máquina y quita "
                    "algunos errores de menor importancia."),
     NoticeStyle::plain},
    {QStringLiteral("Versión 1.4 Fecha 10/08/03"),
     QStringLiteral("Esta revisión mejora el entorno gráfico, permite conocer cuando el usuario "
                    "hunde un barco, y da la opción de saber o no el tamaño del barco golpeado"),
     NoticeStyle::plain},
    {QStringLiteral("Versión 1.5 Fecha 11/08/03"),
     QStringLiteral("Esta versión agrega una presentación, también el menú Acerca del Autor y "
                    "mejora el entorno gráfico."),
     NoticeStyle::plain},
    {QStringLiteral("Versión 1.6 Fecha 16/08/03"),
     QStringLiteral("Esta versión agrega la opción de elegir el nivel de dificultad. En el nivel "
                    "más difícil la computadora busca hasta encontrar el barco. El entorno gráfico "
                    "cambia bastante."),
     NoticeStyle::plain},
    {QStringLiteral("Versión 1.7 Fecha 25/08/03"),
     QStringLiteral("Esta versión quita un error relacionado con ubicar los barcos en los bordes."),
     NoticeStyle::plain},
    {QStringLiteral("Versión 1.8 Fecha 06/09/03"),
     QStringLiteral("Reduce la memoria consumida, perfecciona el entorno gráfico y agrega el salón "
                    "de la fama."),
     NoticeStyle::plain},
    {QStringLiteral("Visita mi página..."),
     QStringLiteral("De todas formas, queda mucho por hacer. Para conseguir actualizaciones, más "
                    "juegos, trucos, etc. visita ") +
         MakerWebAddress() + QStringLiteral(". Gracias"),
     NoticeStyle::information},
};

}  // namespace

// These macros open and close Qt's own namespace when Qt is built with one, so the specialisation
// below lands beside the template it specialises.
QT_BEGIN_NAMESPACE
namespace QTest {
// Lets QCOMPARE print both boxes when they differ. The specialisation has to be declared before
// the first QCOMPARE of two Shown values, which would otherwise instantiate the general template.
template <>
char* toString(const Shown& box) {
    // QTest releases the returned string with delete[], so it must be a heap copy made by qstrdup;
    // the buffer of the temporary QByteArray dies with this statement. Title and text go in
    // through one arg call, which replaces both at once, so a marker inside the title is not
    // mistaken for the place of the text.
    return qstrdup(QStringLiteral("{%1 | %2 | %3}")
                       .arg(box.title, box.text)
                       .arg(static_cast<int>(box.style))
                       .toUtf8()
                       .constData());
}
}  // namespace QTest
QT_END_NAMESPACE

class HelpMessagesTest : public QObject {
    Q_OBJECT

    QWidget window_;

    // Runs one show function and compares what the scripted dialogs recorded. The recorder must
    // exist before show is called, and the results are read as soon as it returns, so the whole
    // sequence has to be shown within that call.
    void CheckSequence(void (*show)(QWidget*), const QList<Shown>& expected) {
        ScriptedDialogs dialogs;
        show(&window_);
        // QCOMPARE leaves this function on a mismatch, so the loop below can index both lists with
        // the same i. With five notices against six expected boxes, the loop is never entered.
        QCOMPARE(dialogs.notices.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const NoticeRecord& notice = dialogs.notices[i];
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            QCOMPARE((Shown{notice.title, notice.text, notice.style}), expected[i]);
            QCOMPARE(notice.parent, &window_);
        }
        // A sequence may only tell, not ask: a recorded prompt fails the test even when the
        // notices are right.
        QVERIFY(dialogs.prompts.isEmpty());
    }

private slots:
    // Each private slot is run by QTest as a test of its own. A failure inside CheckSequence is
    // still counted against the slot that called it.
    void helpShowsItsSixBoxesInOrder() { CheckSequence(&ShowHelpSequence, kHelp); }

    void historyShowsItsTenBoxesInOrder() { CheckSequence(&ShowHistorySequence, kHistory); }
};

// Written out because the order matters. The environment is prepared before QApplication, which
// picks its platform plugin while it is constructed. The test object comes after the application
// because it holds a QWidget, and a widget needs a living QApplication. Destruction runs in
// reverse, so the window goes before the application.
int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    HelpMessagesTest test;
    // The exit code is the number of failed tests, so 0 tells the test runner that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "helpmessages_test.moc"
