// No loop the program could use: it draws the first frame and then only sleeps, a second at a
// time, handling nothing. tools/bench-cpu.sh measures it untouched: what a process of the
// program's size pays for waking once a second, the least any loop that looks at least once a
// second can cost on the machine at hand.
#include <SFML/System/Sleep.hpp>

#include "app/ExitCode.h"
#include "app/MainLoop.h"

int RunMainLoop(sf::RenderWindow& window, IGameMode& mode, const Settings&, IUserInterface&,
                sf::Time) {
    mode.DrawBackground(window);
    mode.Draw(window);
    window.display();
    while (window.isOpen()) {
        sf::sleep(sf::seconds(1));
    }
    return ExitCode::kNormal;
}
