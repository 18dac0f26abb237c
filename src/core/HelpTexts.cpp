#include "core/HelpTexts.h"

#include <array>
#include <string_view>

#include "text/Cp1252.h"

namespace turnova {
namespace {

// Written in UTF-8 with plain line feeds; turned into Windows-1252 with CR LF once.
constexpr std::array<std::string_view, kHelpTopicCount> kTopics = {
    // 0
    R"txt(Herfra starter planlægning af et stævne.

Trin 1: Vælg stævnetype, skriv stævnets titel og sted/dato, og bestem
puljestørrelsen for hver række.
Trin 2: Klik på "Læs navne-text fil" og vælg tekstfilen med de tilmeldte.
Programmet læser filen, viser tilmeldingerne på fanen "Tilmeldingsliste"
og fortæller om tomme felter, ens linjer og ombyttede navne.
Trin 3: Gennemse puljerne, gem stævnet i en TRM-fil og udskriv skemaerne.

Stævnetype og "Bland spillere" låses, når navnene er indlæst. Klik på
"Slet navne-indlæsning" for at begynde forfra; indstillingerne bevares.)txt",
    // 1
    R"txt(Her styres, om baner skal tælles opad eller nedad.

"Tæl opad": første pulje spiller på bane 1 og frem.
"Tæl nedad": sidste pulje får bane 1, så de første puljer får de høje
banenumre.

"Fastlås Bane-numre": banenumrene i deltagerlisten bliver stående, også når
puljerne ændres. Brug det, når banerne er meldt ud og ikke må flytte.)txt",
    // 2
    R"txt(Her besluttes den tilsigtede puljestørrelse; individuelt for hver "Række".

Skriv én linje pr. række: rækkens navn, et lighedstegn og puljestørrelsen,
for eksempel M1=4 eller A2=6. Rækkefølgen af linjerne er rækkefølgen af
rækkerne i deltagerlisten. Mellemrum betyder intet, og store og små
bogstaver er ens: m1 = 4 læses som M1=4.

En række som M1K5=6 er blot en række mere: tilmeldte i rækken "M1K5"
kommer i egne puljer med 6 i hver.

Puljerne i en række bliver så lige store som muligt: de er højst én fra
hinanden, og de store puljer kommer først. 9 tilmeldte med størrelse 4
giver tre puljer med 3.

Knapperne under " Alle puljer " indsætter færdige forslag, som kan rettes
bagefter. Feltet låses, når puljerne er dannet.)txt",
    // 3
    R"txt(Her bestemmes, om de udprintede skemaer skal indeholde en "Fordelingsnøgle".

Fordelingsnøglen viser, hvem der spiller mod hvem i hver runde og på hvilken
bane. En pulje får nøglen på sit skema, når den har mindst så mange
deltagere, som tallet her siger. 0 giver alle puljer en nøgle; 10 giver i
praksis ingen.

Standard er 5, og 2 for holdturnering, indtil du selv har skrevet i feltet.)txt",
    // 4
    "Her ses det samlede antal deltagere, puljer og baner.",
    // 5
    R"txt(Her vælges hvilken "Stævne type", der er tale om.

"Normalt stævne (Par)": par med to spillere fra samme klub.
"Enkeltmand": én spiller pr. tilmelding.
"2 klubber": par, hvor de to spillere kan komme fra hver sin klub.
"Hold turnering": hold med fire spillere (to par) fra én klub.
"4 mands mix": enkeltspillere, som senere blandes til par.

Typen bestemmer felterne i tekstfilen og kolonnerne i tabellerne. Vælg den
før navnene indlæses; derefter er den låst.)txt",
    // 6
    R"txt(Tekstfilen med tilmeldte:

Filen har én tilmelding pr. linje, og felterne adskilles med komma:
  Normalt stævne (Par):  Spiller-A, Spiller-B, Klub, Række
  Enkeltmand, 4 mands mix:  Spiller, Klub, Række
  2 klubber:  Spiller-A, Klub-A, Spiller-B, Klub-B, Række
  Hold turnering:  Spiller-A, Spiller-B, Spiller-C, Spiller-D, Klub, Række

Eksempel (par):  Jens Hansen, Bo Nielsen, Vejle, M1

Rækken kan have en bemærkning efter et mellemrum, for eksempel "M2  Pil op";
kun teksten før mellemrummet bruges. Tomme linjer springes over, men tæller
med i linjenumrene, så numrene passer med filen. Tegnene < og > fjernes.
Filen kan gemmes som almindelig Windows-tekst eller som UTF-8 (med eller
uden BOM); æ, ø, å og andre bogstaver læses rigtigt i begge tilfælde.
En linje må højst have 10 felter (9 kommaer).)txt",
    // 7
    R"txt(Når tekst-filen er fejlfrit indlæst, skiftes automatisk til fanen "Deltagerliste")txt",
    // 8
    "Specielle redigeringsfunktioner:",
    // 9
    R"txt(Fejlbeskrivelse:

En linje i tekstfilen mangler et eller flere felter: et navn, en klub eller
en række er tom, eller der mangler et komma. Tilmeldingen er indlæst, men
puljen vil vise et tomt felt.

Ret linjen i tekstfilen, klik på "Slet navne-indlæsning" og indlæs filen
igen. Er feltet bevidst tomt, kan du fortsætte.)txt",
    // 10
    R"txt(Fejlbeskrivelse:

Tilmeldingerne på de nævnte linjer står i en række, som ikke findes under
"Pulje størrelse" på fanen "Indstillinger". Derfor er der ikke dannet
nogen puljer.

Tilføj rækken under "Pulje størrelse", eller ret rækken på linjen: på fanen
"Tilmeldingsliste" med "Redigér markeret linje" og "Ryk en række op/ned",
eller i tekstfilen. Klik derefter på "Gendan puljer" (eller slet
indlæsningen og indlæs filen igen).)txt",
    // 11
    "Udprint skema(er):",
    // 12
    "Udprint Check-in liste:",
    // 13
    "Udprint Vinder liste:",
    // 14
    R"txt(Hurtig introduktion:

1. Fanen "Indstillinger": vælg stævnetype, skriv titel og sted/dato, og ret
   puljestørrelserne for rækkerne.
2. Klik på "Læs navne-text fil" og vælg tekstfilen med de tilmeldte.
3. Fanen "Tilmeldingsliste" viser de indlæste linjer. Her kan en tilmelding
   flyttes en række op eller ned.
4. Puljerne dannes og vises på fanen "Deltagerliste".
5. Gem stævnet, udskriv skemaerne, og indtast resultaterne under "Skema".)txt",
    // 15
    "Her vælges størrelse af det fysisk udprintede skema.",
    // 16
    "Udprint Stævne.",
    // 17
    "Vinderinformation:",
    // 18
    "Fordeling af hold efter fordelingsnøgle",
    // 19
    "Deltager Mix:",
    // 20
    "Overfør navne og points til et finalestævne:",
    // 21
    R"txt(Bland spillere:

Uden markering fordeles klubberne i den rækkefølge, de står i tekstfilen,
og den samme fil giver altid de samme puljer.

Med markering blandes rækkefølgen af klubberne og af spillerne i hver klub
tilfældigt, inden de fordeles. Spillere fra samme klub holdes stadig i hver
sin pulje, så længe det kan lade sig gøre.

Valget låses, når navnene er indlæst.)txt",
    // 22
    "Import af resultater:",
    // 23
    "Logo:",
    // 24
    "Større puljer af typen Holdturnering kan kræve at der afvikles",
    // 25
    R"txt(Normale flytningen kan nemmest foretages med den traditionelle "Træk og slip" metode.)txt",
    // 26
    "Her kan en hel pulje flyttes.",
    // 27
    "Placeringskolonnen:",
    // 28
    R"txt(Redigér tilmeldingsliste:

Her kan en tilmelding flyttes til rækken over eller under sin egen, uden at
tekstfilen skal indlæses igen.

1. Klik på linjen i tabellen.
2. Klik på "Redigér markeret linje"; feltet viser klubben.
3. Klik på "Ryk en række op" eller "Ryk en række ned". Rækken får et
   " +" eller " -" efter sig som tegn på flytningen, og kolonnen
   "Række, fra file" viser stadig den oprindelige række.
4. Knappen "Læs navne-text fil" hedder nu "Gendan puljer": klik på den for
   at danne puljerne igen med de flyttede tilmeldinger.

Rækkerne over og under findes i listen under "Pulje størrelse".)txt",
    // 29
    "Kampnumre:",
    // 30
    "Indsæt fast tekst i alle 'Bane-nummer' felter.",
    // 31
    R"txt(Hjælp til indtastning af resultat på basis af "Kampnumre":)txt",
    // 32
    "Vinder Kupon:",
    // 33
    "Pulje Rokade:",
    // 34
    "Test at alle kamp-resultater er ok indtastet.",
    // 35
    "Spillere fra samme klub i samme pulje:",
    // 36
    "Live score:",
    // 37
    "Live score, skærme:",
    // 38
    "Live score, puljer pr. skærm:",
    // 39
    "Live score, visningstid:",
    // 40
    "Live score, åbn i browseren:",
    // 41
    "Markering af finalepuljer:",
    // 42
    "Puljer med én deltager pr. hold:",
    // 43
    "Automatisk nummererede TRM-filer:",
    // 44
    "Nye rækkenavne:",
};

std::string toProgramText(std::string_view utf8) {
  std::string withCrLf;
  withCrLf.reserve(utf8.size() + utf8.size() / 30);
  for (const char c : utf8) {
    if (c == '\n') withCrLf += '\r';
    withCrLf += c;
  }
  return text::utf8ToCp1252(withCrLf);
}

const std::array<std::string, kHelpTopicCount>& topics() {
  static const auto texts = [] {
    std::array<std::string, kHelpTopicCount> out;
    for (int i = 0; i < kHelpTopicCount; ++i) out[i] = toProgramText(kTopics[i]);
    return out;
  }();
  return texts;
}

}  // namespace

const std::string& helpText(int topic) {
  static const std::string none;
  return topic >= 0 && topic < kHelpTopicCount ? topics()[topic] : none;
}

const std::string& helpText(HelpTopic topic) {
  return helpText(static_cast<int>(topic));
}

}  // namespace turnova
