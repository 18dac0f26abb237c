/*
 * Serves the program's help topics, indexed by number or by HelpTopic. The texts are written as
 * UTF-8 raw strings with line feeds. On the first request all of them are converted to
 * Windows-1252 with CR LF line ends and kept in a function-local static array. helpText returns
 * references into that array and falls back to an empty static string for an index out of range.
 * showHelp passes the chosen text to the desktop's information window under a fixed title.
 * helpTextSource exposes the unconverted text.
 */
#include "core/HelpTexts.h"

#include <array>
#include <string_view>

#include "platform/Desktop.h"
#include "text/Cp1252.h"
#include "text/Literal.h"

namespace turnova {
namespace {

// Written in UTF-8 with plain line feeds; turned into Windows-1252 with CR LF once.
// Keep to characters Windows-1252 has and to lines of about 80 characters: the
// information window shows the text as it stands.
constexpr std::array<std::string_view, kHelpTopicCount> kTopics = {
    // 0
    R"txt(Herfra starter planlægning af et stævne.

Trin 1: Vælg "Stævne type", skriv stævnets titel og sted/dato, og ret
"Pulje størrelse" for hver række. Titel og sted/dato står øverst på alle
udskrifter. Vælg også, om banerne skal tælles opad eller nedad, og fra
hvilken puljestørrelse skemaerne skal have en fordelingsnøgle.
Trin 2: Klik på "Læs navne-text fil" og vælg tekstfilen med de tilmeldte.
Programmet danner puljerne, viser dem på fanen "Deltagerliste" og
fortæller om tomme felter, ens linjer og ombyttede navne.
Trin 3: Gennemse puljerne, gem stævnet i en TRM-fil og udskriv skemaerne.

Stævnetype og "Bland spillere" låses, når navnene er indlæst, og
puljestørrelserne låses, når puljerne er dannet. Klik på
"Slet navne-indlæsning" for at begynde forfra; indstillingerne bevares.)txt",
    // 1
    R"txt(Her styres, om baner skal tælles opad eller nedad.

Hver pulje får lige så mange baner, som den har kampe i hver runde: en
pulje med 4 par får 2 baner, en pulje med 5 par også 2 (ét par sidder over).
"Tæl opad": første pulje i deltagerlisten får bane 1 og frem.
"Tæl nedad": sidste pulje får bane 1, så de første puljer får de høje
banenumre.

"Fastlås Bane-numre": banenumrene i deltagerlisten bliver stående, også når
puljerne ændres bagefter. Brug det ved 'sidste øjebliks' ændringer, når
banerne er meldt ud og ikke må flytte. Mens feltet er markeret, vises
antallet af baner med rød baggrund.

En kopieret pulje (returkampe) spiller på de samme baner som puljen over
den. Banerne for en enkelt pulje styres med "BaneNr beregn" i
redigeringsvinduet (højre musetast på fanen "Deltagerliste").)txt",
    // 2
    R"txt(Her besluttes den tilsigtede puljestørrelse; individuelt for hver "Række".

Skriv én linje pr. række: rækkens navn, et lighedstegn og puljestørrelsen,
for eksempel M1=4 eller A2=6. Rækkefølgen af linjerne er rækkefølgen af
rækkerne i deltagerlisten. Mellemrum betyder intet, og store og små
bogstaver er ens: m1 = 4 læses som M1=4.

En række som M1K5=6 er blot en række mere: tilmeldte i rækken 'M1K5'
kommer i egne puljer med 6 i hver.

Puljerne i en række bliver så lige store som muligt: de er højst én fra
hinanden, og de store puljer kommer først. 9 tilmeldte med størrelse 4
giver tre puljer med 3. En pulje kan højst have 42 deltagere (21 hold);
en størrelse under 2 eller over grænsen giver en advarsel.

Valgene under " Alle puljer " indsætter færdige forslag, som kan rettes
bagefter. Feltet låses, når puljerne er dannet.)txt",
    // 3
    R"txt(Her bestemmes, om de udprintede skemaer skal indeholde en "Fordelingsnøgle".

Fordelingsnøglen viser, hvem der spiller mod hvem i hver runde og på hvilken
bane, og hvem der er oversidder, når puljen har et ulige antal. En pulje får
nøglen på sit skema, når den har mindst så mange deltagere, som tallet her
siger. 0 giver alle puljer en nøgle; 10 giver i praksis ingen. Ved
holdturnering tæller tallet hold.

Standard er 5, og 2 for holdturnering, indtil du selv har skrevet i feltet.
Ændres tallet, markeres alle puljer som ændrede, så skemaer og kampnumre
laves igen med den nye grænse.

Der findes nøgler til puljer med 2 til 10 deltagere (2 til 9 hold); større
puljer får teksten 'Fordelingsnøgle ikke defineret'.)txt",
    // 4
    R"txt(Her ses det samlede antal deltagere, puljer og baner.

"Deltagere" tæller personer: et par tæller 2 og et hold 4.
"Puljer" og "Baner" er antallet af puljer og af de baner, stævnet bruger.
Banetallet har rød baggrund, mens "Fastlås Bane-numre" er markeret.
"Kampe" er det samlede antal kampe i alle puljer, og "Klubber" antallet af
forskellige klubber.
"Manglende navne" tæller pladser i puljerne uden navn, for eksempel en tom
linje, der er indsat i en pulje. Feltet er gult, når der mangler navne, og
grønt, når alle pladser er udfyldt.

Spillere i kopierede puljer (returkampe) og i puljer uden automatisk
banetildeling tælles ikke med. Tallene opdateres, når puljerne dannes, når
en TRM-fil indlæses, og når du forlader fanen "Deltagerliste".
"Vis Puljeoverblik" viser, hvor mange puljer hver række har, og hvor store.)txt",
    // 5
    R"txt(Her vælges hvilken "Stævne type", der er tale om.

"Normalt stævne (Par)": par med to spillere fra samme klub.
"Enkeltmand": én spiller pr. tilmelding.
"2 klubber": par, hvor de to spillere kan komme fra hver sin klub.
"Hold turnering": hold med fire spillere (to par) fra én klub.
"4 mands mix": enkeltspillere i puljer med 4; de spiller 3 kampe to mod to
med skiftende makker.

Typen bestemmer felterne i tekstfilen og kolonnerne i tabellerne. Vælg den
før navnene indlæses; derefter er den låst. Ved "Hold turnering" vises
boksen " Indledende Kampe: ", og grænsen for fordelingsnøgle bliver 2
(medmindre du selv har skrevet i feltet).
Et 'Deltager Mix' stævne planlægges som "Enkeltmand" og konverteres
bagefter (se hjælpen til 'Deltager Mix').)txt",
    // 6
    R"txt(Tekstfilen med tilmeldte:

Filen er en almindelig tekstfil, for eksempel skrevet i Notesblok. Den har
én tilmelding pr. linje, og felterne adskilles med komma:
  Normalt stævne (Par):  Spiller-A, Spiller-B, Klub, Række
  Enkeltmand, 4 mands mix:  Spiller, Klub, Række
  2 klubber:  Spiller-A, Klub-A, Spiller-B, Klub-B, Række
  Hold turnering:  Spiller-A, Spiller-B, Spiller-C, Spiller-D, Klub, Række

Eksempel (par):  Jens Hansen, Bo Nielsen, Vejle, M1

Kommer et par i et normalt stævne fra to klubber, skrives begge klubber i
klubfeltet med + imellem, for eksempel Vejle+Give.
Rækken kan have en bemærkning efter et mellemrum, for eksempel 'M2  Pil op';
kun teksten før mellemrummet bruges. Tomme linjer springes over, men tæller
med i linjenumrene, så numrene passer med filen. Tegnene < og > fjernes.
Filen kan gemmes som almindelig Windows-tekst eller som UTF-8 (med eller
uden BOM); æ, ø, å og andre bogstaver læses rigtigt i begge tilfælde.
En linje må højst have 10 felter (9 kommaer); ellers stopper indlæsningen.)txt",
    // 7
    R"txt(Når tekst-filen er fejlfrit indlæst, skiftes automatisk til fanen "Deltagerliste"

Her står alle puljer under hinanden med navne, klub, række, puljenavn og
baner. Puljer og rækker skifter farve, så de er lette at skelne.
Gennemse puljerne, og ret dem til, før skemaerne printes:
- Træk en linje med musen, og slip den på en anden linje for at flytte
  spilleren (parret) dertil; den indsættes før linjen, den slippes på.
- Højre musetast åbner redigeringsvinduet: indsæt og slet linjer, ret et
  felt, opret en ny pulje eller række, kopier en pulje til returkampe,
  find et navn og flyt over længere afstande.
- "Vis Puljeoverblik" viser antal og størrelse af puljerne.
Banenumrene beregnes igen efter hver ændring, medmindre
"Fastlås Bane-numre" er markeret. Der er ingen fortryd-funktion, så gem
stævnet i en TRM-fil, før du laver store ændringer.)txt",
    // 8
    R"txt(Specielle redigeringsfunktioner:

Vinduet åbnes med højre musetast på fanen "Deltagerliste". Klik først på en
linje for at markere den; de fleste knapper virker på den markerede linje.

"Indsæt ny tom linje ("spillerpar")": indsætter en tom plads over linjen.
"Slet markeret linje": fjerner linjen; har den navne, spørges der først.
"Rediger i markeret felt": ret det markerede felt, f.eks. et navn,
  puljenavnet eller banefeltet.
"Kopier Linje", marker en anden linje, og klik "Indsæt": navne og klub
  kopieres til den nye linje.
"Ny PULJE" / "Ny RÆKKE": opretter en ny pulje eller række, f.eks. en
  finalepulje. Marker linjen lige over eller under et rækkeskift.
"Kopier Pulje": kopierer puljen til returkampe på de samme baner. Marker
  puljens første linje.
"Find Første" / "Find Næste": søger efter et navn eller en klub; med
  "Hele ord" skal teksten være et helt ord.
"Flyt (Udvidet)": flytter linjer eller hele puljer over længere afstande.
"BaneNr beregn" og "Fast-tekst": styrer banenumrene.

Ændres en pulje med resultater eller kampnumre, spørges der først.
Der er ingen fortryd-funktion.)txt",
    // 9
    R"txt(Fejlbeskrivelse:

En linje i tekstfilen mangler et eller flere felter: et navn, en klub eller
en række er tom, eller der mangler et komma. Tilmeldingen er indlæst, men
puljen vil vise et tomt felt.

Ret linjen i tekstfilen, klik på "Slet navne-indlæsning" og indlæs filen
igen. Et manglende navn eller en klub kan også skrives ind bagefter på
fanen "Deltagerliste" med "Rediger i markeret felt" (højre musetast).
Er feltet bevidst tomt, kan du fortsætte.)txt",
    // 10
    R"txt(Fejlbeskrivelse:

Tilmeldingerne på de nævnte linjer står i en række, som ikke findes under
"Pulje størrelse" på fanen "Indstillinger". Derfor er der ikke dannet
nogen puljer.

Klik på "Slet navne-indlæsning", og tilføj rækken under "Pulje størrelse",
for eksempel D1=4. Er rækken stavet forkert i tekstfilen, så ret den der.
Indlæs derefter filen igen med "Læs navne-text fil".)txt",
    // 11
    R"txt(Udprint skema(er):

Skemaerne skrives som en side, der åbnes i din browser; print dem derfra.
Vælg under "Print / fil type", hvad der skal med, og klik "Print":
"Udprint alle samlet": alle puljer, hver pulje på sit eget ark.
"Udprint det aktive skema": kun den pulje, der vises på fanen "Skema".
"Alle, som individuelle filer": hver pulje i sin egen fil i en mappe, du
  vælger; der åbnes én side pr. pulje.
"Alle som oversigt; ingen sideskift": alle puljer tæt efter hinanden uden
  fordelingsnøgler, f.eks. til opslagstavlen.

Hvert skema viser navne, klub og resultater og under skemaet
fordelingsnøglen og puljens vinderinformation. Printes skemaet igen under
stævnet, kommer de indtastede resultater, summer og placeringer med.
På fanen "Skema" er puljenavnet gult, når puljen er ændret siden sidste
udprint. "Åbn fil folder" åbner mappen med de skrevne filer.)txt",
    // 12
    R"txt(Udprint Check-in liste:

En liste til at krydse spillerne af, når de ankommer. Hver spiller står på
sin egen linje, samlet klub for klub, med et tomt afkrydsningsfelt, navn,
klub, løbenummer, nummer i klubben, pulje og baner. Hver klub står i sin
egen tabel, så den holdes samlet på én side.

"Sortér på basis af Krocket række": inden for klubben sorteres efter
puljenavn (og dermed række) i stedet for efter navn.
"Vis Kamp-Skema-nr": viser spillerens nummer i kampskemaerne; feltet
markeres af sig selv, når der er dannet kampnumre.
"Alle Spillere": nummeret skrives ud for alle spillere, ikke kun ud for den
første spiller i parret eller på holdet.

Spillere i kopierede puljer (returkampe) og i puljer uden automatisk
banetildeling kommer ikke med på listen.)txt",
    // 13
    R"txt(Udprint Vinder liste:

Vinderlisten viser for hver pulje puljens navn og de bedst placerede med
20'ere og points. Den printes, når resultaterne er indtastet.
"Antal:": hvor mange placeringer der vises pr. pulje (1 til 50, standard 2).
"Print kun Finale puljer": kun den sidste pulje i hver række kommer med.
"Sidste Plads medtages": den sidste i puljen kommer også med.

En pulje, der ikke er færdigspillet, vises kun med sit navn og teksten
'(Puljen er ikke færdigspillet)'. Listen åbnes i browseren, hvorfra den
kan printes. Kør gerne "Check Kamp resultater" på fanen "Avanceret" først.
Vinderlisten kan også gemmes som tekstfil med "Vinderliste som tekstfil"
på fanen "Avanceret".)txt",
    // 14
    R"txt(Hurtig introduktion:

Sådan kører du et stævne fra start til slut:

1. Vælg "Stævne type" på fanen "Indstillinger", skriv titel og sted/dato
   under "Stævnets navn", og ret "Pulje størrelse" for rækkerne. Vælg
   under "Bane-numre", om banerne skal tælles opad eller nedad, og under
   "Fordelingsnøgle", fra hvilken puljestørrelse skemaerne får en nøgle.
2. Klik på "Læs navne-text fil" på fanen "Indstillinger", og vælg
   tekstfilen med de tilmeldte. Programmet danner puljerne og melder tomme
   felter, ens linjer og ombyttede navne.
3. Tjek puljerne på fanen "Deltagerliste". Flyt spillere med træk og slip,
   eller brug højre musetast for flere funktioner. "Vis Puljeoverblik" på
   fanen "Print" viser antal og størrelse af puljerne. En tilmelding i
   forkert række flyttes med "Ryk en række op" eller "Ryk en række ned" på
   fanen "Tilmeldingsliste"; "Gendan puljer" danner så puljerne igen.
4. Gem stævnet med "Gem i TRM-fil" på fanen "Indstillinger". Derefter
   gemmer "Opdatér gemt TRM-fil" i samme fil med ét klik.
5. Fanen "Print": print skemaerne med deres fordelingsnøgler og
   Check-in listen, så spillerne kan krydses af ved ankomst.
6. Bruges kampnumre: klik "Dan Kampe i alle puljer" på fanen "Avanceret".
   Print så kampnummerlisten med "Print Kampnummer liste" og spillernes
   personlige kampskemaer med "Print Kamp Skema, alle puljer" på fanen
   "Avanceret".
7. Under spillet indtastes resultaterne på fanen "Skema", pulje for pulje,
   eller på fanen "Kamp nummer" ud fra kampnummeret. Stillingen regnes ud
   med det samme.
8. Vis stillingen på en storskærm med "Live Score" på fanen "Avanceret".
9. Gem ofte: klik "Opdatér gemt TRM-fil" efter hver runde.
10. Til sidst printes vinderlisten på fanen "Print". Skal de bedste videre
    til et finalestævne, skrives de i en ny navnefil med
    "Eksporter til finale" på fanen "Indstillinger" (se hjælpen dér).

Hver knap "Hjælp" forklarer sin del af programmet.)txt",
    // 15
    R"txt(Her vælges størrelse af det fysisk udprintede skema.

Tallet er skriftstørrelsen i procent på de udprintede skemaer: 100 er
normal størrelse, og et mindre tal giver mindre skrift, så store puljer kan
være på ét ark. Tallet skal ligge mellem 40 og 120; andre værdier rettes
til ved næste udprint. Prøv dig frem med "Udprint det aktive skema", før
alle skemaer printes.

Et andet felt bestemmer, fra hvilken puljestørrelse overskriften med
stævnets navn og logo udelades, så store skemaer fylder mindre (standard
10). Begge tal gemmes i TRM-filen.)txt",
    // 16
    R"txt(Udprint Stævne.

Under " Print Pulje oversigt: " printes en kompakt oversigt over alle
puljer med deltagernes navne og klubber, nummereret i hver pulje, under
stævnets titel og sted/dato. Oversigten viser også antal deltagere,
klubber, puljer, baner og kampe og puljernes baner.
Den er god til opslagstavlen og til at tjekke puljerne, før skemaerne
printes.
Kopierede puljer er mærket ('Returkamp'; kopieret pulje). Ved
holdturnering står der, at de 2 første spillere på hvert hold udgør
'Par-1', og de 2 sidste udgør 'Par-2'.)txt",
    // 17
    R"txt(Vinderinformation:

I feltet til vinderinformation på fanen "Skema" kan du skrive en kort tekst
til den pulje, der vises, for eksempel at nr. 1 og 2 går videre til
finalen, eller hvilken præmie vinderen får.
Teksten gemmes med puljen og i TRM-filen og printes under puljens skema ved
siden af fordelingsnøglen.
Hver pulje har sin egen tekst; skift pulje med "Næste Pulje" og
"Foregå. Pulje" for at skrive til de andre.)txt",
    // 18
    R"txt(Fordeling af hold efter fordelingsnøgle

Ved "Hold turnering" består hvert hold af to par: spiller A og B er
'Par-1', spiller C og D er 'Par-2'. I skemaet og i fordelingsnøglen har
hvert par sit eget nummer: hold 1 er par 1 og 2, hold 2 er par 3 og 4, og
så videre. Når to hold mødes, spiller hvert par mod begge par på det andet
hold; det giver 4 kampe pr. holdmøde.
En pulje med n hold spiller derfor 2 x (n-1) runder med n kampe i hver
runde og bruger n baner. Med "Anvend" i boksen " Indledende Kampe: " får
puljer med 4, 5 og 6 hold en kortere nøgle med 4 runder.
Der findes nøgler til puljer med 2 til 9 hold. Grænsen for
fordelingsnøgle på fanen "Indstillinger" tæller hold.)txt",
    // 19
    R"txt(Deltager Mix:

Et 'Deltager Mix' stævne er et parstævne, hvor arrangøren sætter parrene
sammen. (Det er ikke det samme som stævnetypen "4 mands mix".)
1. Vælg "Enkeltmand" og f.eks. puljestørrelsen "8 (Deltager Mix)", og
   indlæs spillerne med én spiller pr. linje.
2. Placér spillerne på fanen "Deltagerliste", så spiller 1 og 2 i hver
   pulje bliver et par, spiller 3 og 4 det næste, og så videre. Hver pulje
   skal have et lige antal spillere.
3. Gem stævnet i en TRM-fil; konverteringen kan ikke fortrydes.
4. Klik på "Konvertér". Stævnet bliver til typen "2 klubber", og hver
   pulje får én linje pr. par.
Resultater, kampnumre og banenumre følger ikke med over i de nye par.)txt",
    // 20
    R"txt(Overfør navne og points til et finalestævne:

Efter et kvalifikationsstævne kan finalisterne skrives i en ny tekstfil,
som indlæses i finalestævnet som en almindelig navnefil.
1. Markér "Exporter Navne". Skemaerne på fanen "Skema" får nu en kolonne
   'Finale Export'.
2. Skriv 1 i kolonnen ud for hver deltager, der går videre.
3. Markér "Exporter Point", hvis deres 20'ere og points skal med.
4. Klik på "Eksporter til finale" og vælg navnet på den nye tekstfil.
Rækken i den nye fil er det første ord i puljenavnet, f.eks. M1 fra
'M1 Pulje 2'; har puljerne fået andre navne, så ret rækken i filen.
En navnefil kan ikke rumme komma i et felt: et komma i et navn eller en
klub skrives som mellemrum, og beskeden bagefter siger, i hvilke linjer.
Med points får rækken et tillæg som #import(3:37). Når finalestævnets
puljer dannes, bliver tallene overført til skemaet, og stillingen regner
videre derfra (se hjælpen til "Importer" på fanen "Skema").)txt",
    // 21
    R"txt(Bland spillere:

Uden markering fordeles klubberne i den rækkefølge, de står i tekstfilen,
og den samme fil giver altid de samme puljer.

Med markering blandes rækkefølgen af klubberne og af spillerne i hver klub
tilfældigt, inden de fordeles. Spillere fra samme klub holdes stadig i hver
sin pulje, så længe det kan lade sig gøre.

Valget låses, når navnene er indlæst.)txt",
    // 22
    R"txt(Import af resultater:

"Importer": skemaet for den viste pulje får to ekstra kolonner med
overførte 20'ere og points. De lægges til puljens egne resultater, så en
deltager kan starte med points fra et tidligere stævne eller en tidligere
runde. Skriv tallene direkte i kolonnerne. Fjernes markeringen, bliver
tallene stående, men tælles ikke med.
"Auto, returkampe": kun for en kopieret pulje (returkampe). Puljen henter
selv 20'ere og points fra puljen over den, så stillingen gælder for begge
puljer tilsammen.
Points fra et kvalifikationsstævne kommer ind af sig selv, når navnefilen
er lavet med "Eksporter til finale" og "Exporter Point".
Der spørges, når du skifter mellem at skrive resultater og overførte tal.)txt",
    // 23
    R"txt(Logo:

Hvert udprintet skema har et logo i overskriften. Vælg logoet i listen i
boksen "Logo:"; listen viser alle GIF-billeder i programmets mappe og
Turnovas eget logo, som følger med programmet.
Klubbens eget logo kan bruges: læg en GIF-fil i programmets mappe (se
"Åben Installations mappe"), og start programmet igen, så kommer den med i
listen. Er Turnova installeret som pakke, lægges filen i stedet i mappen
Turnova i dokumentmappen, hvor også udskrifterne ligger. Logoet vises i
200 x 100 punkter, så brug et billede med de samme proportioner.
Det valgte logo kopieres som 'logo.gif' ved siden af de printede sider og
gemmes i TRM-filen. Findes filen ikke, vises en meddelelse, og siderne
printes uden logo.)txt",
    // 24
    R"txt(Større puljer af typen Holdturnering kan kræve at der afvikles
indledende kampe, fordi en fuld pulje tager lang tid: med 4 hold spilles
6 runder, med 6 hold 10 runder.
Markér "Anvend" i boksen " Indledende Kampe: ", så bruger puljer med 4, 5
og 6 hold en kortere fordelingsnøgle med kun 4 runder. Parrene møder da
ikke alle par på de andre hold.
Valget skal træffes, før skemaer og kampnumre laves og printes. Har
stævnet puljer med 4 hold, og er feltet ikke markeret, spørger programmet
én gang, første gang du klikker "Print".
Boksen vises kun ved stævnetypen "Hold turnering".)txt",
    // 25
    R"txt(Normale flytningen kan nemmest foretages med den traditionelle "Træk og slip" metode.

Træk linjen med musen hen på en anden linje og slip; spilleren (parret)
indsættes før den linje. I en lang deltagerliste er dette vindue lettere:
1. Markér linjen, der skal flyttes, og klik "Flyt (Udvidet)"; linjen står
   nu under " Flyt fra: ".
2. Markér linjen, der skal flyttes til, og klik "Indsæt linie" under
   " Flyt til: ".
3. Klik "Flyt". Spilleren indsættes før "Flyt til" linjen, i dens pulje.
"Ombyt 'til' og 'fra'" bytter om på de to felter; der flyttes intet.
Banerne beregnes igen bagefter, medmindre "Fastlås Bane-numre" er markeret.)txt",
    // 26
    R"txt(Her kan en hel pulje flyttes.

Markér en linje i den pulje, der skal flyttes, og klik "Indsæt linie"
under " Flyt fra: ". Markér derefter en af disse linjer, og klik
"Indsæt linie" under " Flyt til: ":
- den første linje i en pulje: puljen indsættes FØR denne pulje, eller
- den sidste linje i en pulje: puljen indsættes EFTER denne pulje.
Klik så "Flyt hel Pulje". Puljen flyttes med alle sine linjer, sit navn og
sine resultater.
Brug det f.eks. til at samle puljer, der spiller på de samme baner, eller
til at lægge en finalepulje sidst i sin række.)txt",
    // 27
    R"txt(Placeringskolonnen:

Kolonnen ' PLAC:' i skemaet viser placeringen i puljen. Den vises normalt
først, når alle puljens resultater er indtastet, så ingen tager en
foreløbig placering for den endelige. Markér "Vis" for at se placeringerne
undervejs.
Placeringen afgøres først af antal vundne kampe (20'ere) og derefter af
points i alt (plus minus minus). Står to lige, afgør deres indbyrdes kamp.
Står flere helt lige, også på indbyrdes kamp, kan de dele placeringen, og
programmet advarer, når alle resultater er inde.
Nr. 1 vises med grøn og nr. 2 med gul baggrund.)txt",
    // 28
    R"txt(Redigér tilmeldingsliste:

Her kan en tilmelding flyttes til rækken over eller under sin egen, uden at
tekstfilen skal indlæses igen.

1. Klik på linjen i tabellen.
2. Klik på "Redigér markeret linje"; feltet viser klubben.
3. Klik på "Ryk en række op" eller "Ryk en række ned". Rækken får et
   ' +' eller ' -' efter sig som tegn på flytningen, og kolonnen
   'Række, fra file' viser stadig den oprindelige række.
4. Knappen "Læs navne-text fil" hedder nu "Gendan puljer": klik på den for
   at danne puljerne igen med de flyttede tilmeldinger.

Rækkerne over og under findes i listen under "Pulje størrelse". Skal en
tilmelding flyttes igen, så klik på "Redigér markeret linje" først.)txt",
    // 29
    R"txt(Kampnumre:

Kampnumre giver hver kamp i stævnet et fast nummer fra 100 og opefter, i
den rækkefølge kampene spilles: runde 1 i alle puljer, så runde 2 i alle
puljer, og så videre. Med numrene kan hver spiller få sit eget kampskema,
og resultater kan indtastes ud fra nummeret på fanen "Kamp nummer".
"Dan Kampe i alle puljer": giver alle kampe numre; gør det, når puljerne
er på plads.
"Dan kampe i ændrede pulje(r)": giver nye og ændrede puljer numre uden at
flytte de andre puljers numre. Er en pulje ny eller ændret, viser feltet
med status 'Ikke alle kampnumre dannet' med rødt.
"Slet Kampnumre i den AktivePulje" og "Slet alle Kamp Numre" fjerner numre.
"Print Kampnummer liste": alle kampe på én liste, til registrering.
"Print Kamp Skema, alle puljer" og "Print skema for den aktive pulje": et
personligt kampskema til hver spiller (par).
Puljer uden fordelingsnøgle og stævnetypen "4 mands mix" får ingen numre.)txt",
    // 30
    R"txt(Indsæt fast tekst i alle 'Bane-nummer' felter.

Bruges, når programmet ikke skal nummerere banerne, for eksempel når
banerne først fordeles på dagen. Skriv teksten, f.eks. Bane: se tavlen, og
klik "Indsæt teksten i alle skema felter". Alle puljer får teksten i
banefeltet, og "Fastlås Bane-numre" markeres, så teksten ikke overskrives.
"Slet teksten" fjerner teksten igen, fjerner markeringen i
"Fastlås Bane-numre" og beregner banenumrene forfra.
"Luk vindue" lukker vinduet.)txt",
    // 31
    R"txt(Hjælp til indtastning af resultat på basis af "Kampnumre":

Skriv kampnummeret fra spillerens kampskema eller kupon i feltet for
kampnummer. Puljen, runden, banerne og de to sider vises.
Skriv taberens points; feltet for vinderen udfyldes da med 20. Resultatet
gemmes med det samme, puljens stilling regnes ud, og klokkeslættet for
registreringen vises. Tilladte points er 0, 1, 2, 3, 4, 6, 7, 9, 12, 16
og 20.
"Næste kampnr" / "Foregående kampnr": bladrer mellem kampene.
"Første manglende resultat", "Næste manglende resultat" og
"Foregående manglende resultat" (eller tasterne Page Up og Page Down)
finder kampe uden resultat. "Slet kampens resultat" fjerner et forkert
resultat. "Vis pulje Skema" viser kampen i puljens skema; omvendt viser
"Vis KampNr" på fanen "Skema" nummeret på den markerede kamp.
Er en pulje ændret efter nummereringen, så klik først på
"Dan kampe i ændrede pulje(r)" på fanen "Avanceret".)txt",
    // 32
    R"txt(Vinder Kupon:

Med "Tilføj "Vinder Kupon"" markeret får hvert personligt kampskema en
række kuponer nederst, mindst én pr. runde. Når en kamp er spillet,
skriver vinderen kampnummer og modstanderens points på en kupon og
afleverer den ved dommerbordet. Så kan resultatet indtastes på fanen
"Kamp nummer" ud fra kampnummeret, uden at skemaet skal hentes.
Kuponerne står fem på en række; klip dem fra hinanden, før skemaerne
deles ud.)txt",
    // 33
    R"txt(Pulje Rokade:

En rokade bytter spillere mellem to puljer, f.eks. når to fra samme klub
er havnet i samme pulje, eller når puljerne skal være mere lige stærke.
1. Træk spilleren fra den første pulje hen på en linje i den anden pulje.
2. Træk derefter en spiller fra den anden pulje tilbage til den første.
Spilleren indsættes før den linje, den slippes på. Over længere afstande
er "Flyt (Udvidet)" i redigeringsvinduet lettere (højre musetast).
Banerne beregnes igen bagefter, medmindre "Fastlås Bane-numre" er
markeret. Er der resultater eller kampnumre i puljerne, spørges der først,
og kampnumrene laves igen med "Dan kampe i ændrede pulje(r)".
Tjek bagefter med "Check: 2 spillere fra samme klub" på fanen "Avanceret".)txt",
    // 34
    R"txt(Test at alle kamp-resultater er ok indtastet.

"Check Kamp resultater" gennemgår alle puljer og finder resultater, der
ikke kan passe:
- kun det ene felt i en kamp er udfyldt,
- en pointværdi, der ikke findes (tilladt er 0, 1, 2, 3, 4, 6, 7, 9, 12,
  16 og 20),
- en kamp uden en 20'er, eller en kamp med to 20'ere.
Kampe, der ikke er spillet endnu, springes over. For hver fejl vises
puljen og rækken og kolonnen i skemaet; klik "OK" for at lede videre eller
"Annuller" for at stoppe. Findes intet, vises 'Ingen fejl fundet'.
Brug testen, før vinderlisten printes. Den kan ikke bruges ved
"4 mands mix".)txt",
    // 35
    R"txt(Spillere fra samme klub i samme pulje:

Når puljerne dannes, spredes spillere fra samme klub over rækkens puljer.
Har en klub flere tilmeldte, end der er puljer, må nogle havne i samme
pulje. Så er det bedst, at de mødes i første runde: nr. 1 og 2, nr. 3 og 4
og så videre spiller mod hinanden i første kamp.
"Check: 2 spillere fra samme klub" gennemgår alle puljer og melder hver
gang, to fra samme klub først skal mødes senere end i første kamp. Klik
"Ja" for at fortsætte testen og "Nej" for at stoppe. Ret det ved at flytte
den ene, så de står som nr. 1 og 2 (eller 3 og 4), eller ved en rokade med
en anden pulje.
Testen køres også, når puljerne dannes. Den kan ikke bruges ved
"Hold turnering" og "2 klubber".)txt",
    // 36
    R"txt(Live score:

Live score viser stillingen i alle puljer på en storskærm under stævnet.
Programmet skriver en side pr. skærmbillede, og browseren viser siderne
efter hinanden som et diasshow. Siderne skrives igen kort efter hvert
indtastet resultat, og browseren henter dem to gange i sekundet, så nye
resultater kommer på skærmen af sig selv.
For hver pulje vises placering, navn, spillede kampe, points og 20'ere.
Åbn vinduet "Live Score opsætning" i gruppen "Live Score" på fanen
"Avanceret". Her vælges udseendet og fordelingen af puljer på
skærmbilleder, og live score startes med "Start LiveScore".)txt",
    // 37
    R"txt(Start af LiveScore:

1. Klik "Start LiveScore". Programmet skriver siderne og åbner
   kontrolpanelet i browseren; det åbner selv et ekstra vindue med
   puljerne. Flyt puljevinduet over på storskærmen, klik i det, og tryk
   F11 for fuld skærm.
2. I kontrolpanelet kan diasshowet stoppes og startes, og skiftepausen
   (sekunder pr. skærmbillede) kan ændres. Kontrolpanelet må minimeres,
   men ikke lukkes, for så lukkes puljevinduet også.
"Dias Show skiftepause" sættes før start (1 til 60 sekunder).
"LiveScore Pause": siderne opdateres ikke længere, men browseren viser
stadig de sidste sider. Start igen med "Start LiveScore"; luk først det
gamle kontrolpanel i browseren, så der kun er ét.
"Luk vindue": live score kører videre, selv om vinduet lukkes.)txt",
    // 38
    R"txt(Live score, visning af navne:

Vælg, hvordan hver deltager står på skærmen:
"Klub navn": klubbens navn vises.
"Fuldt spiller navn": den første spillers fulde navn vises.
"Kun fornavn": kun den første spillers fornavn vises.
"Fuldt spiller navn" og "Kun fornavn" udelukker hinanden. Med klub og
fornavn vises f.eks. Jens, Vejle. Uden navn vises kun klubben.
Ændringen slår igennem på skærmen med det samme, og valget gemmes i
TRM-filen.)txt",
    // 39
    R"txt(Live score, tekststørrelse og kolonner:

"Tekst størrelse:" er skriftstørrelsen på skærmen i procent (standard 100).
Sæt den op, så den kan læses på afstand, eller ned, så flere puljer kan
være på ét skærmbillede.
"Antal kolonner:" er antallet af spalter, puljerne stilles op i (standard
3). En bred skærm kan have flere spalter.
Begge dele gemmes i TRM-filen og slår igennem med det samme, mens live
score kører. Kan puljerne ikke være på ét skærmbillede, så fordel dem på
flere (se hjælpen til skærmbilleder).)txt",
    // 40
    R"txt(Live score, skærmbilleder:

Er der for mange puljer til ét skærmbillede, fordeles de på flere, som
vises efter hinanden. Listen viser, hvilke puljer hvert skærmbillede har.
1. Vælg en pulje med "Foregående" og "Næste", eller skriv dens nummer i
   "Pulje nr:"; navnet vises i "Puljenavn:".
2. "Indsæt nyt skærmbillede": den valgte pulje bliver den første pulje på
   et nyt skærmbillede.
"Flyt pulje ud" flytter skærmbilledets sidste pulje til det næste billede;
"Flyt pulje ind" henter en pulje tilbage fra det næste billede. Et
skærmbillede skal have mindst to puljer.
"Nulstil skærmbilleder" samler alle puljer på ét skærmbillede igen.
Efter et nyt eller nulstillet skærmbillede skal live score startes igen.)txt",
    // 41
    R"txt(Markering af finalepuljer:

Den sidste pulje i hver række regnes som rækkens finalepulje. Med
markeringen får finalepuljernes navn grøn baggrund på de udprintede
skemaer, så de er lette at finde.
Opret en finalepulje med "Ny PULJE" i redigeringsvinduet, så den står
sidst i sin række. Brug ikke "Ny RÆKKE" til en finale: så bliver den sin
egen række, og puljen før den regnes også som finale.
Vinderlisten kan begrænses til finalepuljerne med
"Print kun Finale puljer".)txt",
    // 42
    R"txt(Puljer med kun én deltager:

En pulje kan have en enkelt deltager, f.eks. når kun ét par er tilmeldt
en række, eller en finalepulje med kun én kvalificeret. Deltageren har
ingen kampe og får derfor normalt ingen placering.
Markér "Single Hold puljer vinder", så står deltageren som nr. 1 på det
udprintede skema.
"Vinderliste som tekstfil" tager altid en sådan deltager med som vinder.)txt",
    // 43
    R"txt(Automatisk nummererede TRM-filer:

I stedet for at gemme oven i den samme fil hele dagen kan stævnet gemmes i
en række filer, der nummereres automatisk: Pokal_1.trm, Pokal_2.trm osv.
Så kan du altid gå tilbage til en tidligere udgave.
1. Klik "Vælg fil-basis-navn", og skriv et navn, f.eks. Pokal. Navnet må
   ikke slutte med et tal, og filen må ikke findes i forvejen.
2. Den første fil skrives med det samme. Klik siden "Dan næste fil" (eller
   "Skriv til næste Trm-fil" i dette vindue) for hver ny udgave.
"Stop Fil-serien" afslutter serien; næste gang vælges et nyt navn.
Findes en fil i serien allerede, overskrives den ikke, og serien stopper.
"Luk vindue" lukker vinduet; serien kører videre.)txt",
    // 44
    R"txt(Nye rækkenavne:

Med markeringen udskrives rækkerne med ligaens navne i stedet for de korte
koder: M1 bliver 1. division/M1, M2 2. division/M2, A1 3. division/A1,
A2 4. division/A2, B1 Serie 1/B1, B2 Serie 2/B2, C1 Serie 3/C1 og C2
Serie 4/C2. Puljen M1 Pulje 2 printes altså som 1. division/M1 Pulje 2.
De nye navne bruges kun på udskrifter, lister og live score; puljenavne og
rækker i programmet er uændrede. Koden skal stå med store bogstaver i
puljenavnet.
Valget gemmes i TRM-filen og fjernes med "Slet navne-indlæsning".)txt",
};

// Puts a CR before every LF and then converts the text. For example, "Trin 1\nTrin 2" becomes
// "Trin 1\r\nTrin 2". CR and LF are ASCII, and Windows-1252 shares ASCII, so the line ends come
// through the conversion.
std::string toProgramText(std::string_view utf8) {
  std::string withCrLf;
  // Reserves about one extra byte per 30 source bytes for the inserted CRs. This only sizes the
  // buffer; a longer result still grows the string.
  withCrLf.reserve(utf8.size() + utf8.size() / 30);
  for (const char c : utf8) {
    if (c == '\n') withCrLf += '\r';
    withCrLf += c;
  }
  return text::utf8ToCp1252(withCrLf);
}

// A function-local static, so the conversion runs once, on the first call. The C++ standard makes
// that first initialisation happen exactly once even when several threads call at the same time.
const std::array<std::string, kHelpTopicCount>& topics() {
  static const auto texts = [] {
    std::array<std::string, kHelpTopicCount> out;
    // Converts every slot, including any slot past the written texts, which holds an empty view
    // and becomes an empty string.
    for (int i = 0; i < kHelpTopicCount; ++i) out[i] = toProgramText(kTopics[i]);
    return out;
  }();
  return texts;
}

}  // namespace

// The UTF-8 text of a topic as written above, for the tests that check the
// conversion; the program itself uses only helpText().
std::string_view helpTextSource(int topic) {
  // Returns an empty view for a topic below 0 or at kHelpTopicCount or above.
  return topic >= 0 && topic < kHelpTopicCount ? kTopics[topic] : std::string_view{};
}

// Returns a reference that stays valid for the whole run: either an entry of the static array or
// the static empty string used for an index out of range.
const std::string& helpText(int topic) {
  static const std::string none;
  return topic >= 0 && topic < kHelpTopicCount ? topics()[topic] : none;
}

// Lets callers pass the enumerator directly; it is looked up by its integer value.
const std::string& helpText(HelpTopic topic) {
  return helpText(static_cast<int>(topic));
}

void showHelp(Desktop& desktop, int topic) {
  using namespace literals;
  // The title is a _cp literal, so it has the same Windows-1252 encoding as the converted topic
  // text.
  desktop.showInformation("Hjælpetekst"_cp, helpText(topic));
}

}  // namespace turnova
