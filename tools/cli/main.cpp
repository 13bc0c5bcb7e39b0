/*
 * Maps the first command-line word to a handler and turns the outcome into the process's exit
 * code. One constant table feeds both the dispatch loop in main and the help text, so a command
 * added there is found and listed at once. The table is searched before the built-in words
 * --version, --help and help. Errors go to stderr and requested text to stdout; the code is 2 when
 * no command could be picked, 1 for a UsageError, and otherwise what the handler returns.
 */
#include "cli.h"
#include "version.h"

#include <iostream>
#include <span>
#include <string_view>

namespace {

struct Command {
    // Matched whole and case-sensitively against argv[1], so abbreviations don't work.
    std::string_view name;
    // Gets the arguments after the command's name; its return value becomes the exit code.
    int (*run)(std::span<char* const>);
    // PrintUsage puts the program's name before the first line only and adds the final newline, so
    // further lines in the text carry their own prefix or indent and the last one ends without a
    // newline.
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"newgame", RunNewGame, "newgame --human B|N [--fen FEN]"},
    {"fen", RunFen, "fen --file F.vlm"},
    {"pdn", RunPdn,
     "pdn replay FILE.pdn [--human B|N]\n"
     "  velmor-cli pdn list FILE.pdn [--filter TEXT]\n"
     "  velmor-cli pdn index FILE.pdn\n"
     "  velmor-cli pdn generate --games N --out FILE [--seed S]"},
    {"analyse", RunAnalyse,
     "analyse FILE.pdn [--game N] [--time-per-move S] [--engine strong|exact] [--nodes N] [--level L]"
     " [--threads N] [--out FILE]"},
    {"moves", RunMoves, "moves [--file F.vlm] [--side B|N]"},
    {"perft", RunPerft, "perft DEPTH [--file F.vlm] [--side B|N] [--unique] [--divide]"},
    {"search", RunSearch,
     "search --file F.vlm [--level L] [--aggressive on|off] [--defensive on|off] [--threads N] [--hash MB]"},
    {"selfplay", RunSelfPlay,
     "selfplay [--level L] [--white-level L] [--black-level L] [--max-plies N] [--threads N] [--pdn]"},
    {"bench", RunBench,
     "bench [--level L] [--threads N] [--hash MB] [--compare]\n"
     "  velmor-cli bench --scaling [--level L] [--from-level L] [--threads ALL] [--hash MB] [--repeat N]"
     " [--position start|ply-40|ply-60] [--save DIR]"},
    {"soak", RunSoak, "soak --games N --seed S [--max-plies P] [--first G] [--threads N]"},
    {"dxp", RunDxp,
     "dxp --listen PORT|--connect HOST:PORT [--initiator [--games N] [--time MIN] [--moves N]]\n"
     "      [--level L|--time-per-move S] [--engine exact|strong] [--threads N]\n"
     "      [--aggressive on|off] [--defensive on|off] [--egtb DIR] [--pdn FILE] [--name NAME]"},
    {"match", RunMatch,
     "match --a ENGINE --b ENGINE --games N [--time-per-move S|--time MIN [--moves N]] [--openings FILE]\n"
     "      [--jobs J] [--threads N] [--hash MB] [--pdn FILE] [--egtb DIR] [--max-plies P] [--seed S]\n"
     "  velmor-cli match openings --out FILE [--count N] [--plies P] [--level L] [--seed S]\n"
     "  ENGINE: strong, strong:depth:D, strong:nodes:N, exact, exact-options, level:L"},
    {"egtb", RunEgtb,
     "egtb build --pieces N [--out DIR] [--threads T]\n"
     "  velmor-cli egtb probe --fen FEN [--dir DIR]\n"
     "  velmor-cli egtb bench [--dir DIR] [--probes N]"},
    {"train", RunTrain,
     "train generate --games N --out FILE [--engine exact:LEVEL|strong:NODES] [--weights FILE] [--seed S]"
     " [--jobs J] [--max-plies P]\n"
     "  velmor-cli train fit --data FILE... --out WEIGHTS [--epochs N] [--init WEIGHTS] [--threads T] [--scale K]"
     " [--l2 L] [--rate R] [--decay D] [--batch B]\n"
     "  velmor-cli train check --data FILE... [--weights WEIGHTS] [--scale K] [--repeat N]"},
};

void PrintUsage(std::ostream& out)
{
    out << "usage: velmor-cli COMMAND [OPTIONS]\n";
    out << "       velmor-cli --version\n";
    for (const Command& command : kCommands)
        out << "  velmor-cli " << command.usage << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "velmor-cli: no command given (velmor-cli help lists them)\n";
        return 2;
    }
    const std::string_view name = argv[1];
    for (const Command& command : kCommands) {
        if (command.name != name)
            continue;
        try {
            // For "velmor-cli perft 5 --divide" argc is 4 and the span holds the 2 words from
            // argv[2] on. The test at the top of main keeps argc at 2 or more, so the length can't
            // go negative before the cast.
            return command.run(std::span<char* const>(argv + 2, static_cast<std::size_t>(argc - 2)));
        } catch (const UsageError& error) {
            std::cerr << "velmor-cli " << name << ": " << error.what() << '\n';
            return 1;
        }
    }
    if (name == "--version") {
        std::cout << "velmor-cli " << kVelmorVersion << '\n';
        return 0;
    }
    if (name == "--help" || name == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    std::cerr << "velmor-cli: unknown command '" << name << "' (velmor-cli help lists them)\n";
    return 2;
}
