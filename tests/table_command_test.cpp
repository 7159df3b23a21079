// The table commands: the forms and analysis they print, the narrowing by
// mood, tense and voice, the alternative endings, the three formats, and
// every wrong call answered with one line and status 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "terminal/output_stream.hpp"
#include "tests/table_command_support.hpp"

namespace vorsa {
namespace {

using testing::CommandRun;
using testing::printed_forms;
using testing::read_json;
using testing::run_command;
using testing::words;

// Adds the format option after the words of the line, so a case names only what it is about and
// the output can go to read_json or printed_forms. The line is split at blanks with no quoting, so
// an empty argument, or one that holds a blank, cannot be given this way; such calls need
// run_command with its own list.
CommandRun run_json(const std::string& line) {
  std::vector<std::string> arguments = words(line);
  arguments.insert(arguments.end(), {"--formato", "json"});
  return run_command(arguments);
}

// One expected form: the command line without --formato, which run_json adds, and the key under
// which the JSON output lists the form.
struct FormCase {
  std::string line;
  std::string key;
  std::string form;  // "-" for a form Latin does not have: no key prints it
};

// Runs the command anew for each case, even when neighbouring cases share a line. An ASSERT that
// fails here returns from this function only: the cases after it are not tried, but the test that
// called it goes on with its next statement.
void expect_forms(const std::vector<FormCase>& cases) {
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.line + " -> " + c.key);
    const CommandRun run = run_json(c.line);
    // The status is settled before the output is read, because a refused call prints its reason to
    // the errors and printed_forms would report the empty output as not being JSON.
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto forms = printed_forms(run);
    // The key has to be missing altogether. A key printed with a null value would come out of
    // printed_forms as "-" too, but it would be in the map and so fail here.
    if (c.form == "-") {
      EXPECT_FALSE(forms.contains(c.key));
      continue;
    }
    // Must stop the case, since at() on a map throws when the key is not there.
    ASSERT_TRUE(forms.contains(c.key));
    EXPECT_EQ(forms.at(c.key), c.form);
  }
}

// Keys read from the general to the particular: case, number and, for adjectives, gender, as in
// gen.sg.f, with mf where one form serves masculine and feminine; for finite verb forms tense,
// mood, voice and person, plus a gender when a participle is part of the form. A "-" inside a
// command line is something else than a "-" as expected form: it holds the place of a principal
// part the verb lacks, so that in "gaudeo - gavisus" the second word is not taken for a perfect.
TEST(TableCommand, PrintsTheFormsOfTheGrammar) {
  expect_forms({
      {"declinar rosa rosae --genero f", "nom.sg", "rosa"},
      {"declinar rosa rosae --genero f", "gen.pl", "rosarum"},
      {"declinar rosa rosae --genero f", "loc.sg", "rosae"},
      {"declinar dominus domini --genero m", "voc.sg", "domine"},
      {"declinar templum templi", "nom.pl", "templa"},
      {"declinar rex regis --genero m --genitivo-plural um", "acc.sg", "regem"},
      {"declinar rex regis --genero m --genitivo-plural um", "gen.pl", "regum"},
      {"declinar urbs urbis --genero f --genitivo-plural ium", "gen.pl", "urbium"},
      {"declinar res rei --genero f", "dat.pl", "rebus"},
      // --genitivo-plural is obeyed for every noun in -is; without it the
      // grammar's list gives canis, iuvenis and pater their -um.
      {"declinar canis canis --genero m", "gen.pl", "canum"},
      {"declinar canis canis --genero m --genitivo-plural ium", "gen.pl", "canium"},
      {"declinar iuvenis iuvenis --genero m", "gen.pl", "iuvenum"},
      {"declinar civis civis --genero m --genitivo-plural um", "gen.pl", "civum"},
      {"declinar pater patris", "gen.pl", "patrum"},
      {"declinar minor minus", "abl.sg.mf", "minore"},
      {"declinar deus dei", "loc.sg", "-"},
      {"declinar bonus bona bonum", "gen.sg.f", "bonae"},
      {"declinar bonus bona bonum", "voc.sg.m", "bone"},
      {"declinar bonus bona bonum", "nom.pl.n", "bona"},
      {"declinar dulcis dulce", "nom.pl.n", "dulcia"},
      {"declinar dulcis dulce", "gen.pl.mf", "dulcium"},
      {"declinar ROSA ROSAE --genero=f", "acc.sg", "rosam"},
      {"conjugar amo amavi amatum --conjugacion 1", "pres.ind.act.1sg", "amo"},
      {"conjugar amo amavi amatum --conjugacion 1", "impf.subj.pass.3pl", "amarentur"},
      {"conjugar amo amavi amatum --conjugacion 1", "perf.ind.act.1sg", "amavi"},
      {"conjugar amo amavi amatum --conjugacion 1", "fut.imp.act.2sg", "amato"},
      {"conjugar amo amavi amatum --conjugacion 1", "pres.imp.act.1sg", "-"},
      {"conjugar amo amavi amatum --conjugacion 1", "plupf.subj.pass.3pl.f", "amatae essent"},
      {"conjugar amo amavi amatum --conjugacion 1", "periph.pres.ind.act.1sg.m", "amaturus sum"},
      {"conjugar amo amavi amatum --conjugacion 1", "inf.perf.act", "amavisse"},
      {"conjugar amo amavi amatum --conjugacion 1", "gerund.gen", "amandi"},
      {"conjugar amo amavi amatum --conjugacion 1", "supine.u", "amatu"},
      {"conjugar amo amavi amatum --conjugacion 1", "ptc.fut.nom.sg.m", "amaturus"},
      {"conjugar audio audivi auditum --conjugacion cuarta", "impf.ind.act.1sg", "audiebam"},
      {"conjugar capio cepi captum --conjugacion 4", "pres.ind.act.3pl", "capiunt"},
      {"conjugar sequor secutus --conjugacion 3", "pres.ind.dep.2sg", "sequeris"},
      {"conjugar sequor secutus --conjugacion 3", "perf.ind.dep.1sg.m", "secutus sum"},
      {"conjugar sequor secutus --conjugacion 3", "inf.pres.act", "sequi"},
      {"conjugar gaudeo - gavisus", "perf.ind.dep.3sg.f", "gavisa est"},
      {"conjugar gaudeo - gavisus", "pres.ind.act.1pl", "gaudemus"},
      {"conjugar - coepi coeptum", "perf.ind.act.3sg", "coepit"},
  });
}

// Reads the JSON directly because printed_forms returns whole words: it would accept "rosa" and
// "rum" for rosarum as readily as the "ros" and "arum" required here.
TEST(TableCommand, KeepsStemAndEndingApartAndNamesTheAnalysis) {
  const CommandRun noun = run_json("declinar rosa rosae --genero f");
  ASSERT_EQ(noun.status, 0) << noun.errors;
  const auto json = read_json(noun.out);
  ASSERT_TRUE(json);
  const testing::JsonValue* genitive = json->member("forms")->member("gen.pl");
  ASSERT_NE(genitive, nullptr);
  EXPECT_EQ(genitive->member("stem")->text, "ros");
  EXPECT_EQ(genitive->member("ending")->text, "arum");
  const testing::JsonValue* analysis = json->member("analysis");
  EXPECT_EQ(analysis->member("word")->text, "sustantivo");
  EXPECT_EQ(analysis->member("kind")->text, "Sustantivo femenino");
  EXPECT_EQ(analysis->member("declension")->text, "tema en -a.  primera declinación");
  EXPECT_EQ(analysis->member("gender")->text, "f");
  // The entry is a list with one item for each principal part, here rosa and rosae; the options
  // are not among them.
  EXPECT_EQ(json->member("entry")->items.size(), 2U);

  // What the analysis must say of a verb. The present stem is without the vowel for amo ("am") but
  // with it for gaudeo ("gaude") and venio ("veni"), and is empty for the irregular sum, which
  // still has to print the member.
  struct VerbCase {
    std::string line;
    std::string conjugation;
    std::string voice;
    std::string present_stem;
  };
  // The vector is a temporary, but as the range of the loop it lives until the loop ends, so the
  // references to its elements stay valid.
  for (const VerbCase& c : std::vector<VerbCase>{
           {"conjugar amo amavi amatum --conjugacion 1", "primera", "activa y pasiva", "am"},
           {"conjugar capio cepi captum --conjugacion 3m", "mixta", "activa y pasiva", "cap"},
           {"conjugar sequor secutus --conjugacion 3", "tercera", "deponente", "sequ"},
           {"conjugar gaudeo - gavisus", "segunda", "semideponente", "gaude"},
           {"conjugar sum fui futurus", "verbo irregular", "activa", ""},
           {"conjugar venio veni ventum --conjugacion 4", "cuarta", "activa y pasiva impersonal", "veni"},
           {"conjugar licet, -ere, licuit", "segunda", "impersonal", "lice"},
       }) {
    SCOPED_TRACE(c.line);
    const CommandRun verb = run_json(c.line);
    ASSERT_EQ(verb.status, 0) << verb.errors;
    const auto verb_json = read_json(verb.out);
    ASSERT_TRUE(verb_json);
    const testing::JsonValue* verb_analysis = verb_json->member("analysis");
    EXPECT_EQ(verb_analysis->member("conjugation")->text, c.conjugation);
    EXPECT_EQ(verb_analysis->member("voice")->text, c.voice);
    EXPECT_EQ(verb_analysis->member("present_stem")->text, c.present_stem);
  }
  // A compound form is also just a stem and an ending: amatae sunt is "amat" and "ae sunt", with
  // the blank and the auxiliary inside the ending. That is what lets printed_forms check every
  // form by joining the two with nothing in between.
  const auto amo = read_json(run_json("conjugar amo amavi amatum --conjugacion 1").out);
  ASSERT_TRUE(amo);
  const testing::JsonValue* passive = amo->member("forms")->member("perf.ind.pass.3pl.f");
  ASSERT_NE(passive, nullptr);
  EXPECT_EQ(passive->member("stem")->text, "amat");
  EXPECT_EQ(passive->member("ending")->text, "ae sunt");
}

// Each narrowing is checked from both sides: the listed keys must be there, so too much was not
// removed, and every printed key must contain the given parts, so too little was not removed
// either.
TEST(TableCommand, NarrowsByMoodTenseAndVoice) {
  struct NarrowCase {
    std::string options;
    std::vector<std::string> present_keys;  // among the printed keys
    // Looked for anywhere in the key, not only at its start: "impf.subj." is also found in
    // periph.impf.subj.act.1sg.m. The part "perf" accepts perf.ind.act.1sg and inf.perf.act but
    // neither impf nor plupf, which do not contain those four letters in a row.
    std::vector<std::string> part_of_every_key;
  };
  // The blank at the end matters, as the options are appended directly; without it the last word
  // would become "1--modo".
  const std::string amo = "conjugar amo amavi amatum --conjugacion 1 ";
  for (const NarrowCase& c : std::vector<NarrowCase>{
           {"--modo subjuntivo --tiempo imperfecto",
            {"impf.subj.act.1sg", "impf.subj.pass.3pl", "periph.impf.subj.act.1sg.m"},
            {"impf.subj."}},
           {"--modo imperativo --voz pasiva", {"pres.imp.pass.2sg", "fut.imp.pass.3pl"}, {".imp.pass."}},
           {"--tiempo perfecto --voz activa", {"perf.ind.act.1sg", "perf.subj.act.3pl", "inf.perf.act"}, {"perf"}},
           {"--modo nominal", {"inf.pres.act", "gerund.gen", "supine.u", "ptc.perf.abl.pl.n"}, {""}},
       }) {
    SCOPED_TRACE(c.options);
    const CommandRun run = run_json(amo + c.options);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto forms = printed_forms(run);
    // This also protects the loop after it, which would pass without checking anything if no forms
    // had been printed.
    for (const std::string& key : c.present_keys) {
      EXPECT_TRUE(forms.contains(key)) << key;
    }
    for (const auto& [key, form] : forms) {
      for (const std::string& part : c.part_of_every_key) {
        EXPECT_NE(key.find(part), std::string::npos) << key;
      }
      // Nominal forms share no part of their keys (inf.pres.act, gerund.gen, supine.u), so their
      // case gives an empty part, which is found in any key. What is checked instead is that no
      // indicative or subjunctive form was let through.
      if (c.options == "--modo nominal") {
        EXPECT_EQ(key.find(".ind."), std::string::npos) << key;
        EXPECT_EQ(key.find(".subj."), std::string::npos) << key;
      }
    }
  }
  // A deponent's finite forms have dep in the place where amo has act or pass, so the key asked
  // for is pres.ind.dep.1sg.
  const auto deponent = printed_forms(run_json("conjugar sequor secutus --conjugacion 3 --voz deponente"));
  EXPECT_TRUE(deponent.contains("pres.ind.dep.1sg"));
  EXPECT_FALSE(deponent.contains("ptc.fut"));
}

// Typed principal parts are narrowed from a table made of only the groups
// that can hold the forms asked for; a headword the lexicon knows is
// narrowed from its whole table. Both print the same forms, also where a
// group holds a form of another group's tense (the perfect's memento).
TEST(TableCommand, NarrowingTypedPartsKeepsEveryFormOfTheWholeTable) {
  // Each pair is one verb called in two ways: by its headword alone, which has to be a word the
  // lexicon knows, and by its parts as typed. The commas stay attached to the words when the line
  // is split, so the command receives "amo," and "-as,".
  const std::vector<std::pair<std::string, std::string>> verbs = {
      {"amo", "amo, -as, -are, -avi, -atum --conjugacion 1"},
      {"memini", "memini, meminisse"},
      {"coepi", "coepi, coepisse, coeptum"},
      {"sequor", "sequor, -eris, -i, secutus sum --conjugacion 3"},
      {"audeo", "audeo, -es, -ere, ausus sum --conjugacion 2"},
      {"venio", "venio, -is, -ire, veni, ventum --conjugacion 4"},
      {"fero", "fero, fers, ferre, tuli, latum"},
  };
  const std::vector<std::string> filters = {
      "--modo imperativo",
      "--modo imperativo --tiempo futuro",
      "--modo subjuntivo --tiempo imperfecto",
      "--tiempo perfecto",
      "--tiempo futuro-perfecto",
      "--modo nominal",
      "--voz pasiva",
      "--voz deponente",
      "--modo nominal --tiempo perfecto",
  };
  // Seven verbs by nine filters make 63 pairs, each run twice. The trace names the typed entry and
  // the filter, the only way to tell which pair failed.
  for (const auto& [headword, typed] : verbs) {
    for (const std::string& filter : filters) {
      SCOPED_TRACE(typed + " " + filter);
      const CommandRun whole = run_json("conjugar " + headword + " " + filter);
      const CommandRun narrowed = run_json("conjugar " + typed + " " + filter);
      // The two statuses are compared with each other and not with 0, because a filter may leave a
      // verb without forms, as the perfect imperative does for amo among the wrong calls below.
      // Both ways of calling must then fail alike.
      ASSERT_EQ(narrowed.status, whole.status) << narrowed.errors;
      // After a failure on both sides there is no JSON to read, and printed_forms would add
      // failures of its own.
      if (whole.status == 0) {
        EXPECT_EQ(printed_forms(narrowed), printed_forms(whole));
      }
    }
  }
  // The comparison above would also hold if both calls had lost the same form, so the future
  // imperative memento, which stands among the forms of the perfect, is asked for by its key.
  EXPECT_EQ(
      printed_forms(run_json("conjugar memini, meminisse --modo imperativo --tiempo futuro")).count("fut.imp.act.2sg"),
      1U);
}

// The numbers are those of the options, counted from 1: here 1 to 3 bear on civis, 4 and 5 on
// senatus, 6 and 7 on amo. A number given twice, as in "1,1", leaves the option on instead of
// switching it back, so the accusative is civim and not civem. The last case is a form that must
// not be disturbed: amare is the passive imperative with or without option 6, while in the
// indicative the option turns amaris into amare.
TEST(TableCommand, AppliesTheAlternativeEndingsOfTheConfiguration) {
  expect_forms({
      {"declinar civis civis --genero m --alternativas 1,2,3", "acc.sg", "civim"},
      {"declinar civis civis --genero m --alternativas 1,2,3", "abl.sg", "civi"},
      {"declinar civis civis --genero m --alternativas 1,2,3", "acc.pl", "civis"},
      {"declinar civis civis --genero m --alternativas 1,1", "acc.sg", "civim"},
      {"declinar civis civis --genero m", "acc.sg", "civem"},
      {"declinar senatus senatus --genero m --alternativas 4,5", "dat.sg", "senatu"},
      {"declinar senatus senatus --genero m --alternativas 4,5", "abl.pl", "senatubus"},
      {"conjugar amo amavi amatum --conjugacion 1 --alternativas 6,7", "pres.ind.pass.2sg", "amare"},
      {"conjugar amo amavi amatum --conjugacion 1 --alternativas 6,7", "perf.ind.act.3pl", "amavere"},
      {"conjugar amo amavi amatum --conjugacion 1 --alternativas 6", "pres.imp.pass.2sg", "amare"},
  });
}

// The noun's table is compared whole, so a change of one blank or one empty line fails. Every form
// starts after 16 characters, whatever its label: "sing. nom." is followed by six blanks, "pl.
// nom." by seven, "locativo sing." by two. The stem line shows rosa-, with its vowel, although the
// stem given with each form in the JSON is "ros".
TEST(TableCommand, TextIsAlignedColumnsUnderTheScreensLabels) {
  const CommandRun run = run_command(words("declinar rosa rosae --genero f"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.out,
            "rosa  rosae\n"
            "Significado: rosa\n"
            "Sustantivo femenino\n"
            "tema en -a.  primera declinación\n"
            "Tema  rosa-\n"
            "\n"
            "sing. nom.      rosa\n"
            "    voc.        rosa\n"
            "    ac.         rosam\n"
            "    gen.        rosae\n"
            "    dat.        rosae\n"
            "    abl.        rosa\n"
            "\n"
            "pl.  nom.       rosae\n"
            "    voc.        rosae\n"
            "    ac.         rosas\n"
            "    gen.        rosarum\n"
            "    dat.        rosis\n"
            "    abl.        rosis\n"
            "\n"
            "locativo sing.  rosae\n");
  EXPECT_TRUE(run.errors.empty());

  const CommandRun verb =
      run_command(words("conjugar amo amavi amatum --conjugacion 1 --modo indicativo --voz activa"));
  ASSERT_EQ(verb.status, 0) << verb.errors;
  // The heading, the line of tenses and the first row are looked for as one string, so they must
  // follow each other directly. The tenses stand in columns 12 wide that start after the seven
  // characters kept for the person.
  EXPECT_NE(verb.out.find("Tema de presente: Indicativo, voz activa\n"
                          "       Pres. ind.  Impf. ind.  Fut. ind.\n"
                          "s i    amo         amabam      amabo\n"),
            std::string::npos)
      << verb.out;

  // The labels written with their accents and full stops, in UTF-8.
  const CommandRun periphrastic =
      run_command(words("conjugar amo amavi amatum --modo subjuntivo --tiempo imperfecto --voz activa"));
  ASSERT_EQ(periphrastic.status, 0) << periphrastic.errors;
  // Narrowed to one tense, the periphrastic table keeps its heading and its line of genders, and
  // its first row is headed by that tense.
  EXPECT_NE(periphrastic.out.find("Perífrasis activas\n"
                                  "                    Masculino        Femenino          Neutro\n"
                                  "Impf. subj.  s i    amaturus essem   amatura essem     amaturum essem\n"),
            std::string::npos)
      << periphrastic.out;
}

// Through the system's own calls a table goes out a few pages at a time,
// straight from the buffer it is made in, and a short text through the
// stream's buffer: the file holds every byte, in the order printed.
TEST(TableCommand, ATableWrittenToAFileIsWhatWasPrinted) {
  // Two whole verb tables, as text and as JSON, stand for long output, and the CSV of one noun for
  // short output.
  for (const std::string line :
       {"conjugar amo amavi amatum --conjugacion 1", "conjugar amo amavi amatum --conjugacion 1 --formato json",
        "declinar rosa rosae --genero f --formato csv"}) {
    SCOPED_TRACE(line);
    // The same command run into a string gives the bytes the file must hold.
    const CommandRun expected = run_command(words(line));
    ASSERT_EQ(expected.status, 0) << expected.errors;
    // mkstemp needs a name that ends in six X and overwrites them with the name it chose, so the
    // string must not be const, and afterwards it holds the path to read and remove.
    std::string name = (std::filesystem::temp_directory_path() / "vorsa-table-XXXXXX").string();
    const int file = ::mkstemp(name.data());
    ASSERT_GE(file, 0);
    {
      // The inner block fixes the order of the end: first the stream, then the output it writes
      // through, and only then is the descriptor closed. Closing it earlier would take the file
      // away from an output still in use.
      DescriptorOutput output(file);
      std::ostream out(&output);
      // A line before and one after the table go through the stream's buffer while a long table
      // does not. If the first line were still waiting in the buffer when the table is written,
      // the file would begin with the table instead of "antes".
      out << "antes\n";
      std::ostringstream errors;
      EXPECT_EQ(run_table_command(words(line), out, errors), 0) << errors.str();
      out << "después\n";
      // Asked while the stream still exists, so a write that failed is told as such and not only
      // as a difference between the texts.
      EXPECT_EQ(output_failure(out), std::nullopt);
    }
    ::close(file);
    // Read again by name, in binary mode, so that the comparison is of bytes.
    std::ifstream written(name, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    // Removed before the comparison, so no file stays behind whether the texts agree or not.
    std::filesystem::remove(name);
    EXPECT_EQ(text, "antes\n" + expected.out + "después\n");
  }
}

TEST(TableCommand, DictionaryStyleDataAndUtf8Output) {
  // The data as a dictionary prints them, the gender mark answering --genero.
  const std::vector<std::string> data = {"declinar", "dominus,", "-i,", "m."};
  std::vector<std::string> csv_call = data;
  csv_call.insert(csv_call.end(), {"--formato", "csv"});
  const CommandRun csv = run_command(csv_call);
  ASSERT_EQ(csv.status, 0) << csv.errors;
  EXPECT_TRUE(csv.out.starts_with("clave,forma,tema,terminación\n")) << csv.out;
  // The line breaks on both sides make the search match a whole row, not the end or the beginning
  // of a longer one.
  EXPECT_NE(csv.out.find("\ngen.sg,domini,domin,i\n"), std::string::npos) << csv.out;
  // A form without an ending still fills its four fields: the stem is the whole of domine, and the
  // row ends in a comma with nothing after it.
  EXPECT_NE(csv.out.find("\nvoc.sg,domine,domine,\n"), std::string::npos) << csv.out;

  // Shortened parts begin with one hyphen and must be taken as data, while options begin with two.
  // No conjugation is given: the part "-as," has to settle it.
  std::vector<std::string> json_call = {"conjugar", "amo,", "-as,", "-are,", "-avi,", "-atum", "--formato", "json"};
  const CommandRun json = run_command(json_call);
  ASSERT_EQ(json.status, 0) << json.errors;
  const auto forms = printed_forms(json);
  EXPECT_EQ(forms.at("pres.ind.act.2sg"), "amas") << "the second person decided the conjugation";
  EXPECT_EQ(forms.at("perf.ind.act.1sg"), "amavi");
}

TEST(TableCommand, HelpListsTheNamesOfTheOptions) {
  // Help needs no principal parts and is no error: it goes to the normal output with status 0,
  // whereas "conjugar" with nothing after it is a wrong call with status 2.
  const CommandRun conjugar = run_command({"conjugar", "--ayuda"});
  EXPECT_EQ(conjugar.status, 0);
  for (const std::string name : {"subjuntivo", "pluscuamperfecto", "futuro-perfecto", "deponente", "--conjugacion",
                                 "impf.subj.pass.3pl", "--alternativas"}) {
    EXPECT_NE(conjugar.out.find(name), std::string::npos) << name;
  }
  const CommandRun declinar = run_command({"declinar", "--ayuda"});
  EXPECT_EQ(declinar.status, 0);
  for (const std::string name : {"--genero", "--genitivo-plural", "gen.sg.f", "loc.sg"}) {
    EXPECT_NE(declinar.out.find(name), std::string::npos) << name;
  }
}

// The README's own examples, entries as dictionaries print them, and the
// conjugations counted as students count them.
TEST(TableCommand, TakesEntriesAsWrittenAndAsksOnlyWhatChangesAForm) {
  // The expected forms are ones a wrong reading would change. From shortened genitives, puer with
  // -eri must keep its e (pueros) and ager with -ri must lose it (agri). A dictionary's
  // infinitive, as in "odi, odisse", must not be taken for the next principal part. The long dash
  // in "gaudeo – gavisus" marks the missing perfect just as a hyphen does. A "-" at the end of a
  // case asks that the form be absent: a semi-deponent has no present passive, and an impersonal
  // verb no third person plural.
  expect_forms({
      // A gender that changes no form is not demanded; a conjugation the
      // parts decide neither.
      {"declinar rosa rosae", "gen.pl", "rosarum"},
      {"conjugar amo amavi amatum", "impf.subj.act.3sg", "amaret"},
      {"conjugar hortor hortatus", "pres.ind.dep.2sg", "hortaris"},
      // 4 the fourth, 3m or mixta the mixed.
      {"conjugar audio audivi auditum --conjugacion 4", "pres.ind.act.3pl", "audiunt"},
      {"conjugar capio cepi captum --conjugacion 3m", "pres.ind.act.3pl", "capiunt"},
      {"conjugar capio cepi captum --conjugacion mixta", "impf.ind.act.1sg", "capiebam"},
      {"conjugar duco duxi ductum --conjugacion 3", "pres.ind.act.2sg", "ducis"},
      // Shortened genitives from the nominative's own letters.
      {"declinar deus, -i", "gen.sg", "dei"},
      {"declinar deus, -i", "acc.sg", "deum"},
      {"declinar consul, -is --genero m --genitivo-plural um", "dat.sg", "consuli"},
      {"declinar corpus, -oris --genero n --genitivo-plural um", "gen.sg", "corporis"},
      {"declinar puer, -eri", "acc.pl", "pueros"},
      {"declinar ager, -ri", "gen.sg", "agri"},
      // The whole entry of an adjective of three terminations.
      {"declinar acer, acris, acre", "nom.sg.n", "acre"},
      {"declinar celer, -eris, -ere", "gen.pl.m", "celerum"},
      {"declinar equester, -tris, -tre", "abl.sg.f", "equestri"},
      // Defective and irregular verbs.
      {"conjugar odi, odisse", "plupf.ind.act.1sg", "oderam"},
      {"conjugar coepi, coepisse, coeptum", "perf.ind.act.3sg", "coepit"},
      {"conjugar memini, meminisse", "perf.ind.act.1sg", "memini"},
      {"conjugar - memini", "fut.imp.act.2sg", "memento"},
      {"conjugar - memini", "fut.imp.act.2pl", "mementote"},
      {"conjugar nolo, non vis, nolle, nolui", "pres.ind.act.2sg", "non vis"},
      {"conjugar malo, mavis, malle, malui", "pres.ind.act.3sg", "mavult"},
      {"conjugar sum, es, esse, fui, futurus", "fut.ind.act.3pl", "erunt"},
      {"conjugar sum, es, esse, fui, futurum", "inf.fut.act", "futurum esse"},
      {"conjugar adfero, adferre, attuli, allatum", "pres.ind.act.2sg", "adfers"},
      // Semi-deponents typed either way.
      {"conjugar gaudeo – gavisus", "perf.ind.dep.1sg.m", "gavisus sum"},
      {"conjugar gaudeo, -es, -ere, gavisus sum", "pres.ind.act.1sg", "gaudeo"},
      {"conjugar gaudeo, -es, -ere, gavisus sum", "pres.ind.pass.1sg", "-"},
      {"conjugar adfero, adferre, attuli, allatum", "perf.ind.act.1sg", "attuli"},
      {"conjugar affero, afferre, attuli, allatum", "pres.ind.act.2sg", "affers"},
      {"conjugar novi, novisse", "plupf.ind.act.1sg", "noveram"},
      {"conjugar creo, -as, -are, -avi, -atum", "pres.ind.act.2sg", "creas"},
      // Impersonal verbs by their third person: only it, and the infinitives.
      {"conjugar licet, -ere, licuit", "impf.subj.act.3sg", "liceret"},
      {"conjugar licet, -ere, licuit", "plupf.subj.act.3sg", "licuisset"},
      {"conjugar licet, -ere, licuit", "inf.perf.act", "licuisse"},
      {"conjugar licet, -ere, licuit", "pres.ind.act.3pl", "-"},
      {"conjugar licet, -ere, licuit", "pres.ind.pass.3sg", "-"},
      {"conjugar constat, -are, constitit", "fut.ind.act.3sg", "constabit"},
      {"conjugar constat, -are, constitit", "plupf.ind.act.3sg", "constiterat"},
      {"conjugar pluit, -ere, pluit", "fut.ind.act.3sg", "pluet"},
      {"conjugar evenit, -ire, evenit", "impf.ind.act.3sg", "eveniebat"},
  });
  const CommandRun rosa = run_command(words("declinar rosa rosae"));
  ASSERT_EQ(rosa.status, 0) << rosa.errors;
  // Without --genero the third line says only "Sustantivo", where the call with --genero f prints
  // "Sustantivo femenino": a gender that was not asked for is not made up.
  EXPECT_TRUE(rosa.out.starts_with("rosa  rosae\nSignificado: rosa\nSustantivo\n")) << rosa.out;
  // A verb headed by its perfect has its meaning too.
  const CommandRun odi = run_command(words("conjugar odi, odisse"));
  ASSERT_EQ(odi.status, 0) << odi.errors;
  // The participle osurus was not typed, so the heading shows the verb's own entry and not merely
  // the words of the call.
  EXPECT_TRUE(odi.out.starts_with("odi   osurus\nSignificado: odiar\n")) << odi.out;
}

// The calls are lists of arguments and not lines to split, because some need what splitting at
// blanks cannot give: an empty argument, a whole entry with blanks in one argument ("rex, regis
// m."), or a line break inside a value.
TEST(TableCommand, WrongCallsGiveOneLineAndStatusTwo) {
  struct WrongCall {
    std::vector<std::string> arguments;
    // Pieces that must each occur somewhere in the message; their order and what stands between
    // them are left open.
    std::vector<std::string> message_parts;
  };
  // Where an answer is missing, the message has to offer the choices together with the options to
  // type, and a gender already given must shorten that list. The list "1,,2" has an empty number
  // in the middle, reported as ''. In the last call the value holds a line break, which the
  // message must drop, showing 'fm': printed as given, it would split the message in two lines.
  const std::vector<WrongCall> calls = {
      {{"declinar", "rosa", "rosae", "--foo"}, {"vorsa declinar: ", "opción desconocida '--foo'"}},
      {{"declinar", "rosa", "rosae", "--modo", "indicativo"}, {"opción desconocida '--modo'"}},
      {{"conjugar", "amo", "--genero", "m"}, {"vorsa conjugar: ", "opción desconocida '--genero'"}},
      {{"declinar", "rosa", "rosae", "--genero"}, {"--genero necesita un valor"}},
      {{"declinar", "rosa", "rosae", "--formato", "xml"}, {"--formato: 'xml' no es"}},
      {{"conjugar", "amo", "--conjugacion", "1", "--tiempo", "aoristo"}, {"--tiempo: 'aoristo' no es"}},
      {{"declinar", "pes", "pedis"},
       {"faltan --genero y --genitivo-plural", "pes pedis es un",
        "masculino y tiene gen. pl. -um (--genero m --genitivo-plural um)",
        "adjetivo -ium (--genero adj --genitivo-plural ium)"}},
      // A gender given, or the entry's mark, leaves only that gender's choices, as the screen offers them.
      {{"declinar", "pes", "pedis", "--genero", "m"},
       {"falta --genitivo-plural", "masculino y tiene gen. pl. -um (--genero m --genitivo-plural um) | masculino"}},
      {{"declinar", "rex, regis m."},
       {"falta --genitivo-plural", "masculino y tiene gen. pl. -um (--genero m --genitivo-plural um) | masculino"}},
      {{"conjugar", "fero", "tetuli", "latum"},
       {"«fero tetuli latum» no cuadra con el verbo irregular: fero  fers  ferre, tuli, latum."}},
      {{"declinar", "rosa", "rosae", "--genero", "n"}, {"--genero n no es una de las respuestas", "Femenino"}},
      {{"declinar", "rosa", "rosae", "--genero", "x"}, {"--genero: 'x' no es"}},
      // A present the lexicon does not know, whose endings leave the conjugation open.
      {{"conjugar", "tumo"},
       {"tumo: falta --conjugacion", "tumo as are (1ª) (--conjugacion 1)", "tumo is ere (3ª) (--conjugacion 3)"}},
      {{"conjugar", "audio", "--conjugacion", "1"},
       {"--conjugacion 1 no es una de las posibilidades", "audio is ire (4ª) (--conjugacion 4)",
        "audio is ere (3ª m.) (--conjugacion 3m)"}},
      {{"declinar", "xyz", "abc"}, {"vorsa declinar: No me suena: xyz abc"}},
      {{"conjugar", "amare"}, {"vorsa conjugar: «amare» es el infinitivo; escribe la primera persona: amo"}},
      {{"conjugar", "sequi", "secutus"}, {"«sequi» es el infinitivo; escribe la primera persona: sequor"}},
      {{"conjugar", "rosa"}, {"«rosa» no es la primera persona del presente"}},
      {{"conjugar", "audio", "--conjugacion", "5"},
       {"--conjugacion: '5' no es una conjugación: 1, 2, 3, 4 (la cuarta) o 3m (la mixta)"}},
      {{"declinar", "acer", "acris", "acrum"}, {"El neutro de «acer, acris» es «acre», no «acrum»."}},
      {{"conjugar", "fero", "tetuli", "latum"},
       {"«fero tetuli latum» no cuadra con el verbo irregular: fero  fers  ferre, tuli, latum."}},
      {{"declinar", "rosa", "rosae", "rosam"}, {"«rosam» sobra"}},
      {{"conjugar", "amo", "amavi", "amatum", "amare"}, {"«amare» sobra"}},
      {{"conjugar", "sequor", "secutus", "sum", "amo"}, {"«amo» sobra"}},
      {{"conjugar", "-", "amavi", "amatum", "amare"}, {"sobran datos"}},
      {{"declinar", "templum,", "-i,", "f."}, {"no cuadra"}},
      {{"conjugar", "amo,", "-es,", "-ere"}, {"amo"}},
      {{"declinar", "rosa", ""}, {"un dato está vacío"}},
      {{"conjugar", "amo", ""}, {"un dato está vacío"}},
      {{"declinar", "rosx"}, {"falta el segundo dato"}},  // a word the lexicon does not know
      {{"declinar", "bonus", "bona"}, {"falta el tercer dato"}},
      {{"declinar"}, {"faltan los datos"}},
      {{"conjugar"}, {"falta el presente"}},
      {{"conjugar", "-", "-", "-"}, {"no hay ningún tema"}},
      {{"conjugar", "amo", "--conjugacion", "1", "--modo", "imperativo", "--tiempo", "perfecto"},
       {"amo: ninguna forma"}},
      {{"conjugar", "amo", "--conjugacion", "1", "--alternativas", "8"}, {"'8' no es un número de opción"}},
      {{"conjugar", "amo", "--conjugacion", "1", "--alternativas", "1,,2"}, {"'' no es un número de opción"}},
      {{"declinar", "rosa", "rosae", "--genero", "f\nm"}, {"--genero: 'fm' no es"}},
  };
  for (const WrongCall& call : calls) {
    // Brackets show where each argument begins and ends, so an empty one stays visible: the call
    // with an empty genitive is traced as [declinar][rosa][].
    std::string line;
    for (const std::string& argument : call.arguments) {
      line += "[" + argument + "]";
    }
    SCOPED_TRACE(line);
    const CommandRun run = run_command(call.arguments);
    EXPECT_EQ(run.status, 2);
    // Nothing may reach the normal output of a failed call, where it could be taken for a table.
    EXPECT_TRUE(run.out.empty()) << run.out;
    // This has to stop the test before the next check: for an empty text find gives npos, and
    // size() - 1 wraps round to that same value, so a call that printed no message at all would
    // pass as one line.
    ASSERT_TRUE(run.errors.ends_with('\n'));
    // The first line break is also the last character, hence exactly one line.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    for (const std::string& part : call.message_parts) {
      EXPECT_NE(run.errors.find(part), std::string::npos) << part << "\nin: " << run.errors;
    }
  }
}

// --grados adds an adjective's comparative, superlative and adverbs, by
// their own keys and under their headings; without it nothing changes.
TEST(TableCommand, DegreesOfAnAdjectiveWithGrados) {
  // The positive keeps its plain keys and the other degrees put comp., sup. or adv. before theirs.
  // The comparative has one form for masculine and feminine (mf), the superlative one for each
  // gender. Bonus is there for degrees that do not come from its own stem (meliora, bene), and
  // fortis for the adverb in -iter beside the -e of alte.
  expect_forms({
      {"declinar altus alta altum --grados", "gen.sg.m", "alti"},
      {"declinar altus alta altum --grados", "comp.abl.sg.mf", "altiore"},
      {"declinar altus alta altum --grados", "sup.gen.pl.f", "altissimarum"},
      {"declinar altus alta altum --grados", "adv.pos", "alte"},
      {"declinar altus alta altum --grados", "adv.sup", "altissime"},
      {"declinar bonus bona bonum --grados", "comp.nom.pl.n", "meliora"},
      {"declinar bonus bona bonum --grados", "adv.pos", "bene"},
      {"declinar fortis forte --grados", "adv.pos", "fortiter"},
  });
  const CommandRun plain = run_command(words("declinar altus alta altum --formato json"));
  EXPECT_EQ(plain.out.find("comp."), std::string::npos);
  const CommandRun text = run_command(words("declinar altus alta altum --grados"));
  ASSERT_EQ(text.status, 0) << text.errors;
  // Each degree is headed by its own entry, with two forms for the comparative and three for the
  // superlative; the adverbs have a heading of their own and are labelled by degree.
  for (const std::string line : {"Comparativo: altior  altius", "Superlativo: altissimus  altissima  altissimum",
                                 "Adverbios", "superlativo  altissime"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\nin: " << text.out;
  }
  // For a noun the option is known but does not apply, so the message names the entry and says
  // what the option is for.
  const CommandRun noun = run_command(words("declinar rosa rosae --genero f --grados"));
  EXPECT_EQ(noun.status, 2);
  EXPECT_NE(noun.errors.find("rosa rosae: --grados es para los adjetivos"), std::string::npos) << noun.errors;
  // Verbs have no degrees, so the same option makes this a wrong call too; only its status is
  // checked.
  EXPECT_EQ(run_command(words("conjugar amo amavi amatum --grados")).status, 2);
}

}  // namespace
}  // namespace vorsa
