// The help and history commands show their boxes one after another over the given owner, each
// with its own title, text and style, the maker's web address where the texts name it.

#include "helpmessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fakeservices.h"
#include "programinfo.h"
#include "runtime.h"

namespace {

// One expected message box. Equality covers title, text and kind, and lets whole vectors be
// compared at once; the owner is checked separately.
struct Box {
    std::string title;
    std::string text;
    MessageBoxKind kind;
    bool operator==(const Box&) const = default;
};

// gtest finds this by argument-dependent lookup, which is why it stands in the same namespace as
// Box. Without it, a failed comparison would print raw bytes instead of the texts. The kind
// appears as its number.
void PrintTo(const Box& box, std::ostream* out) {
    *out << "{" << box.title << " | " << box.text << " | " << static_cast<int>(box.kind) << "}";
}

// The order here is the order of display, and the texts are compared byte for byte. Adjacent
// literals join without any separator, so each piece carries its own space at the break; dropping
// one would make the comparison fail.
const std::vector<Box> kHelp = {
    {"Ayuda 1/6",
     "El juego consiste en: ubicar 5 barcos en el casillero de la derecha y después intentar "
     "encontrar donde están los de la computadora. Si los hundís antes que la máquina, ganás.",
     MessageBoxKind::ok},
    {"Ayuda 2/6",
     "Para empezar hay que poner los 5 barcos, pero estos no se pueden tocar, ni en diagonal. "
     "En las versiones anteriores no se permitía poner en los bordes, pero ahora sí se puede.",
     MessageBoxKind::ok},
    {"Ayuda 3/6",
     "Se puede elegir el tamaño del barco a poner con los botones de opciones y la dirección, "
     "activando o desactivando la casilla HORIZONTAL. Acordate que los barcos se ponen hacia "
     "abajo o la derecha, es decir, si se hace click en 9,9, solo se puede poner un barco de "
     "tamaño 1",
     MessageBoxKind::ok},
    {"Ayuda 4/6",
     "Después de poner los barcos, hay que intentar descubrir los barcos de la máquina, "
     "haciendo click en los casilleros de la izquierda.",
     MessageBoxKind::ok},
    {"Ayuda 5/6",
     "Si el casillero se pone azul es agua, le erraste; si dice un numero o una X (dependiendo "
     "de lo elegido)y el recuadro se pone rojo, le pegaste a un barco",
     MessageBoxKind::ok},
    {"Ayuda 6/6", "Espero que te diviertas. Visita " + MakerWebAddress(), MessageBoxKind::ok},
};

// The kind is part of each expectation: okInformation for the first three boxes and the closing
// one, plain ok for versions 1.3 to 1.8. The closing text is built around MakerWebAddress(), so it
// follows the program's address.
const std::vector<Box> kHistory = {
    {"Versión Inicial 1.0 Fecha 20/07/03",
     "Esta versión era una prueba que hice, tenía lo básico, pero no estaba preparado para "
     "terminar",
     MessageBoxKind::okInformation},
    {"Versión 1.1 Fecha: 20/07/03",
     "Mejoró la estética y el funcionamiento, pero seguía con errores, en particular en la "
     "ubicación de los barcos propios; además no permitía ubicar los barcos en los bordes.",
     MessageBoxKind::okInformation},
    {"Versión 1.2 Fecha 25/07/03",
     "Esta versión tuvo importantes cambios: los errores de ubicación de barcos desaparecieron, "
     "se puede poner barcos en los bordes, en el final se detiene correctamente, se puede "
     "reiniciar, aparece la ayuda, etc.",
     MessageBoxKind::okInformation},
    {"Versión 1.3 Fecha 03/08/03",
     "Esta versión termina de perfeccionar el diálogo con la máquina y quita algunos errores de "
     "menor importancia.",
     MessageBoxKind::ok},
    {"Versión 1.4 Fecha 10/08/03",
     "Esta revisión mejora el entorno gráfico, permite conocer cuando el usuario hunde un "
     "barco, y da la opción de saber o no el tamaño del barco golpeado",
     MessageBoxKind::ok},
    {"Versión 1.5 Fecha 11/08/03",
     "Esta versión agrega una presentación, también el menú Acerca del Autor y mejora el "
     "entorno gráfico.",
     MessageBoxKind::ok},
    {"Versión 1.6 Fecha 16/08/03",
     "Esta versión agrega la opción de elegir el nivel de dificultad. En el nivel más difícil "
     "la computadora busca hasta encontrar el barco. El entorno gráfico cambia bastante.",
     MessageBoxKind::ok},
    {"Versión 1.7 Fecha 25/08/03",
     "Esta versión quita un error relacionado con ubicar los barcos en los bordes.",
     MessageBoxKind::ok},
    {"Versión 1.8 Fecha 06/09/03",
     "Reduce la memoria consumida, perfecciona el entorno gráfico y agrega el salón de la fama.",
     MessageBoxKind::ok},
    {"Visita mi página...",
     "De todas formas, queda mucho por hacer. Para conseguir actualizaciones, más juegos, "
     "trucos, etc. visita " +
         MakerWebAddress() + ". Gracias",
     MessageBoxKind::okInformation},
};

// Holds a fake set of services, a runtime built on them and a window to own the boxes. Member
// order matters: services comes before the runtime and the window made from it, and events before
// the window that receives it. Members are destroyed in reverse, so the owner goes first.
class HelpSequenceTest : public testing::Test {
protected:
    FakeServices services;
    Runtime runtime{services};
    WindowEvents events;
    // A default design is enough, because the tests use this window only for its identity as the
    // owner.
    std::unique_ptr<Window> owner = services.CreateWindow(WindowDesign{}, events, nullptr);

    // Calls the given function once, then reads what the fake services recorded. Each message is
    // reduced to the three fields of Box, and its owner is checked on the way. No size check is
    // needed first, since nothing is indexed: a missing or extra box makes the vectors unequal,
    // and the failure prints them.
    void CheckSequence(void (*show)(Runtime&, Window*), const std::vector<Box>& expected) {
        show(runtime, owner.get());
        std::vector<Box> shown;
        for (const FakeServices::ShownMessage& message : services.messages) {
            shown.push_back({message.request.title, message.request.text, message.request.kind});
            // EXPECT lets the loop go on, so one run reports each box shown over the wrong owner.
            EXPECT_EQ(message.owner, owner.get());
        }
        EXPECT_EQ(shown, expected);
        // The sequence must only show messages; a prompt would ask the user for something and is
        // recorded apart.
        EXPECT_TRUE(services.prompts.empty());
    }
};

// The fixture is new for each test, so the recorded messages start empty and the six boxes are the
// whole list.
TEST_F(HelpSequenceTest, HelpShowsItsSixBoxesInOrder) { CheckSequence(&ShowHelpSequence, kHelp); }

// Ten boxes: nine versions from 1.0 to 1.8 and the closing invitation.
TEST_F(HelpSequenceTest, HistoryShowsItsTenBoxesInOrder) {
    CheckSequence(&ShowHistorySequence, kHistory);
}

}  // namespace
