<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>BatchPlots</name>
    <message>
        <source>Bez výsledku %1× (poprvé při %2): %3</source>
        <translation>No result %1× (first at %2): %3</translation>
    </message>
    <message>
        <source>Rychlost střely – %1</source>
        <translation>Muzzle velocity – %1</translation>
    </message>
    <message>
        <source>Rychlost střely [m/s]</source>
        <translation>Pellet velocity [m/s]</translation>
    </message>
    <message>
        <source>Energie střely [J] – %1</source>
        <translation>Muzzle energy [J] – %1</translation>
    </message>
    <message>
        <source>výstřel ukončen jiným hlášením</source>
        <translation>shot ended with another message</translation>
    </message>
    <message>
        <source>Porovnání výstřelů: %1</source>
        <translation>Shots compared: %1</translation>
    </message>
    <message>
        <source> – bez průběhu: %1</source>
        <translation> – no curve: %1</translation>
    </message>
    <message>
        <source>limit %1 J</source>
        <translation>limit %1 J</translation>
    </message>
    <message>
        <source>nad %1 J: výstřel ukončen limitem energie</source>
        <translation>over %1 J: shot stopped at the energy limit</translation>
    </message>
</context>
<context>
    <name>ChronoCommand</name>
    <message>
        <source> Výstřelů: %1
</source>
        <translation> Shots: %1
</translation>
    </message>
    <message>
        <source> Formát: %1, jednotka rychlosti %2
</source>
        <translation> Format: %1, velocity unit %2
</translation>
    </message>
    <message>
        <source> Hmotnost střely: %1 g (%2)
</source>
        <translation> Pellet mass: %1 g (%2)
</translation>
    </message>
    <message>
        <source>ze souboru</source>
        <translation>from the file</translation>
    </message>
    <message>
        <source> Série %1
</source>
        <translation> Series %1
</translation>
    </message>
</context>
<context>
    <name>ChronographFile</name>
    <message>
        <source>počet sérií v souboru: %1, série %2 v něm není (--series)</source>
        <translation>series in the file: %1, series %2 is not among them (--series)</translation>
    </message>
    <message>
        <source>počet sérií v souboru: %1; vyberte jednu volbou --series N</source>
        <translation>series in the file: %1; choose one with --series N</translation>
    </message>
</context>
<context>
    <name>ChronographTab</name>
    <message>
        <source>&amp;Otevřít soubor…</source>
        <translation>&amp;Open file…</translation>
    </message>
    <message>
        <source>Otevřít soubor z chronografu</source>
        <translation>Open a chronograph file</translation>
    </message>
    <message>
        <source>Od&amp;ebrat</source>
        <translation>R&amp;emove</translation>
    </message>
    <message>
        <source>Odebrat sérii</source>
        <translation>Remove the string</translation>
    </message>
    <message>
        <source>&amp;Vymazat vše</source>
        <translation>Clear a&amp;ll</translation>
    </message>
    <message>
        <source>Vymazat všechny série</source>
        <translation>Clear all strings</translation>
    </message>
    <message>
        <source>Načtené &amp;série (hmotnost střely lze zadat):</source>
        <translation>Loaded &amp;strings (pellet mass can be typed in):</translation>
    </message>
    <message>
        <source>Načtené série z chronografu</source>
        <translation>Loaded chronograph strings</translation>
    </message>
    <message>
        <source>Statistika vybrané série</source>
        <translation>Figures of the chosen string</translation>
    </message>
    <message>
        <source>&amp;Parametr:</source>
        <translation>&amp;Parameter:</translation>
    </message>
    <message>
        <source>&amp;Druhý parametr:</source>
        <translation>Se&amp;cond parameter:</translation>
    </message>
    <message>
        <source>&amp;Kalibrovat</source>
        <translation>&amp;Calibrate</translation>
    </message>
    <message>
        <source>Po&amp;užít</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>Použít nalezené hodnoty ve výpočtu</source>
        <translation>Apply the fitted values to the calculation</translation>
    </message>
    <message>
        <source>Nalezené hodnoty</source>
        <translation>Fitted values</translation>
    </message>
    <message>
        <source>Výsledek kalibrace</source>
        <translation>Calibration result</translation>
    </message>
    <message>
        <source>Uložit o&amp;brázek…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Uložit obrázek série z chronografu</source>
        <translation>Save the chronograph string picture</translation>
    </message>
    <message>
        <source>Kopírovat &amp;tabulku</source>
        <translation>Cop&amp;y table</translation>
    </message>
    <message>
        <source>Kopírovat tabulku chronografu</source>
        <translation>Copy the chronograph table</translation>
    </message>
    <message>
        <source>Uložit &amp;CSV…</source>
        <translation>Save CS&amp;V…</translation>
    </message>
    <message>
        <source>Uložit CSV chronografu</source>
        <translation>Save the chronograph table as CSV</translation>
    </message>
    <message>
        <source>Graf série z chronografu</source>
        <translation>Chronograph string chart</translation>
    </message>
    <message>
        <source>Rychlosti výstřelů vybrané série v pořadí s průměrem a pásem jedné směrodatné odchylky a vedle nich histogram rychlostí.</source>
        <translation>The velocities of the chosen string in the order fired, with their mean and a band of one standard deviation, and beside them a histogram of the velocities.</translation>
    </message>
    <message>
        <source>&amp;Měněný parametr:</source>
        <translation>&amp;Varied input:</translation>
    </message>
    <message>
        <source>Přizpůsobit p&amp;arametr:</source>
        <translation>Fit the &amp;input:</translation>
    </message>
    <message>
        <source>a d&amp;ruhý:</source>
        <translation>and a &amp;second:</translation>
    </message>
    <message>
        <source>Bodů &amp;křivky:</source>
        <translation>Curve &amp;points:</translation>
    </message>
    <message>
        <source>Za&amp;stavit</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Zastavit výpočet žebříku</source>
        <translation>Stop the ladder&apos;s fit</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Použít hodnoty žebříku ve výpočtu</source>
        <translation>Apply the ladder&apos;s values in the calculation</translation>
    </message>
    <message>
        <source>Hodnoty nalezené žebříkem</source>
        <translation>Values the ladder found</translation>
    </message>
    <message>
        <source>Graf ladicího žebříku</source>
        <translation>Tuning ladder chart</translation>
    </message>
    <message>
        <source>Průměr a směrodatná odchylka každé série proti měněnému parametru a křivka modelu s nalezenými hodnotami.</source>
        <translation>Each string&apos;s mean and standard deviation against the varied input, and the model&apos;s curve with the values found.</translation>
    </message>
    <message>
        <source>Série žebříku a odchylky od modelu</source>
        <translation>The ladder&apos;s strings and their residuals from the model</translation>
    </message>
    <message>
        <source>Série a žebřík</source>
        <translation>Strings and ladder</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Ladicí &amp;žebřík</source>
        <translation>Tuning ladde&amp;r</translation>
    </message>
    <message>
        <source>Spo&amp;čítat žebřík</source>
        <translation>Fit the la&amp;dder</translation>
    </message>
</context>
<context>
    <name>ChronographTexts</name>
    <message>
        <source>Průměr</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Sm. odchylka</source>
        <translation>Std. dev.</translation>
    </message>
    <message>
        <source>Rozptyl (ES)</source>
        <translation>Spread (ES)</translation>
    </message>
    <message>
        <source>Nejnižší</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>Nejvyšší</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>Rychlost střely [m/s]</source>
        <translation>Pellet velocity [m/s]</translation>
    </message>
    <message>
        <source>Energie střely [J]</source>
        <translation>Muzzle energy [J]</translation>
    </message>
    <message>
        <source>Série z chronografu – %1</source>
        <translation>Chronograph string – %1</translation>
    </message>
    <message>
        <source>Výstřel</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>Počet výstřelů</source>
        <translation>Number of shots</translation>
    </message>
    <message>
        <source>průměr</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>± směrodatná odchylka</source>
        <translation>± standard deviation</translation>
    </message>
    <message>
        <source>Výstřelů: %1 (%2, %3): průměr %4 m/s, sm. odchylka %5 m/s, rozptyl (ES) %6 m/s</source>
        <translation>Shots: %1 (%2, %3): mean %4 m/s, std. dev. %5 m/s, extreme spread %6 m/s</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Střela [g]</source>
        <translation>Pellet [g]</translation>
    </message>
    <message>
        <source>Výstřelů</source>
        <translation>Shots</translation>
    </message>
    <message>
        <source>Naměřeno [m/s]</source>
        <translation>Measured [m/s]</translation>
    </message>
    <message>
        <source>Model [m/s]</source>
        <translation>Model [m/s]</translation>
    </message>
    <message>
        <source>Rozdíl [m/s]</source>
        <translation>Difference [m/s]</translation>
    </message>
    <message>
        <source>Rozdíl [%]</source>
        <translation>Difference [%]</translation>
    </message>
    <message>
        <source>SD (výběrová)</source>
        <translation>SD (sample)</translation>
    </message>
    <message>
        <source>Podle přístroje, SD populační [m/s]</source>
        <translation>By the device, population SD [m/s]</translation>
    </message>
    <message>
        <source>Podle přístroje [m/s]</source>
        <translation>By the device [m/s]</translation>
    </message>
    <message>
        <source>Reziduum [m/s]</source>
        <translation>Residual [m/s]</translation>
    </message>
    <message>
        <source>Ladicí žebřík: %1</source>
        <translation>Tuning ladder: %1</translation>
    </message>
    <message>
        <source>série: průměr ± sm. odchylka</source>
        <translation>strings: mean ± SD</translation>
    </message>
    <message>
        <source>model s nalezenými hodnotami</source>
        <translation>model with the fitted values</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>volba „%1“: parametr „%2“ je zadán dvakrát</source>
        <translation>option “%1”: parameter “%2” is given twice</translation>
    </message>
    <message>
        <source>volba „%1“: „%2“ není číslo</source>
        <translation>option “%1”: “%2” is not a number</translation>
    </message>
    <message>
        <source>volba „%1“: „%2“ není celé číslo od %3 do %4</source>
        <translation>option “%1”: “%2” is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>volba „%1“ čeká %2, ne „%3“</source>
        <translation>option “%1” expects %2, not “%3”</translation>
    </message>
    <message>
        <source>NÁZEV=HODNOTA</source>
        <translation>NAME=VALUE</translation>
    </message>
    <message>
        <source>NÁZEV=OD:DO:POČET (sweep) nebo NÁZEV=OD:DO (solve)</source>
        <translation>NAME=FROM:TO:COUNT (sweep) or NAME=FROM:TO (solve)</translation>
    </message>
    <message>
        <source>volba „%1“: neznámá veličina „%2“ (velocity, energy nebo efficiency)</source>
        <translation>option “%1”: unknown quantity “%2” (velocity, energy or efficiency)</translation>
    </message>
    <message>
        <source>volba „%1“: neznámá veličina „%2“ (velocity nebo energy)</source>
        <translation>option “%1”: unknown quantity “%2” (velocity or energy)</translation>
    </message>
    <message>
        <source>zadejte jen jednu z voleb „--target“ a „--maximize“, jednou</source>
        <translation>give only one of the options “--target” and “--maximize”, once</translation>
    </message>
    <message>
        <source>energy=J nebo velocity=M/S</source>
        <translation>energy=J or velocity=M/S</translation>
    </message>
    <message>
        <source>NÁZEV=PROCENTA</source>
        <translation>NAME=PERCENT</translation>
    </message>
    <message>
        <source>volba „%1“: „%2“ není celé nezáporné číslo</source>
        <translation>option “%1”: “%2” is not a whole number of zero or more</translation>
    </message>
    <message>
        <source>volba „%1“ potřebuje název souboru</source>
        <translation>option “%1” needs a file name</translation>
    </message>
    <message>
        <source>volba „%1“: hmotnost střely se nehledá, dává ji každá série (--chrono SOUBOR@GRAMY)</source>
        <translation>option “%1”: the pellet mass is not fitted, each string gives its own (--chrono FILE@GRAMS)</translation>
    </message>
    <message>
        <source>příkaz „sweep“ potřebuje jednu nebo dvě volby „--vary“</source>
        <translation>command “sweep” needs one or two “--vary” options</translation>
    </message>
    <message>
        <source>volba „--vary“ příkazu „sweep“ čeká NÁZEV=OD:DO:POČET</source>
        <translation>option “--vary” of command “sweep” expects NAME=FROM:TO:COUNT</translation>
    </message>
    <message>
        <source>příliš mnoho výstřelů (nejvýše %1)</source>
        <translation>too many shots (at most %1)</translation>
    </message>
    <message>
        <source>příkaz „solve“ potřebuje právě jednu volbu „--vary“</source>
        <translation>command “solve” needs exactly one “--vary” option</translation>
    </message>
    <message>
        <source>volba „--vary“ příkazu „solve“ čeká NÁZEV=OD:DO</source>
        <translation>option “--vary” of command “solve” expects NAME=FROM:TO</translation>
    </message>
    <message>
        <source>volba „--vary“: meze intervalu musí být různé</source>
        <translation>option “--vary”: the two ends of the range must differ</translation>
    </message>
    <message>
        <source>příkaz „solve“ potřebuje volbu „--target“ nebo „--maximize“</source>
        <translation>command “solve” needs the option “--target” or “--maximize”</translation>
    </message>
    <message>
        <source>příkaz „spread“ potřebuje volbu „--shots“</source>
        <translation>command “spread” needs the option “--shots”</translation>
    </message>
    <message>
        <source>příkaz „spread“ potřebuje aspoň jednu volbu „--sd“</source>
        <translation>command “spread” needs at least one “--sd” option</translation>
    </message>
    <message>
        <source>příkaz „calibrate“ potřebuje aspoň jednu volbu „--chrono“</source>
        <translation>command “calibrate” needs at least one “--chrono” option</translation>
    </message>
    <message>
        <source>příkaz „calibrate“ potřebuje jednu nebo dvě volby „--fit“</source>
        <translation>command “calibrate” needs one or two “--fit” options</translation>
    </message>
    <message>
        <source>příkaz „calibrate“ hledá nejvýše dva parametry („--fit“)</source>
        <translation>command “calibrate” fits at most two parameters (“--fit”)</translation>
    </message>
    <message>
        <source>volby „--x“ a „--y“ platí jen s volbou „--plot“</source>
        <translation>options “--x” and “--y” apply only with “--plot”</translation>
    </message>
    <message>
        <source>dráhu střely nelze vykreslit proti dráze střely, rychlosti ani dráze pístu</source>
        <translation>with pellet travel on the X axis, the Y axis cannot be pellet travel, piston velocity or piston travel</translation>
    </message>
    <message>
        <source>volba „%1“: neznámý parametr „%2“ (názvy vypíše --help)</source>
        <translation>option “%1”: unknown parameter “%2” (--help lists the names)</translation>
    </message>
    <message>
        <source>chybí příkaz</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>neznámý příkaz „%1“</source>
        <translation>unknown command “%1”</translation>
    </message>
    <message>
        <source>neznámá volba „%1“ příkazu „%2“</source>
        <translation>unknown option “%1” for command “%2”</translation>
    </message>
    <message>
        <source>volba „%1“ je zadána dvakrát</source>
        <translation>option “%1” is given twice</translation>
    </message>
    <message>
        <source>volba „%1“ nemá hodnotu</source>
        <translation>option “%1” takes no value</translation>
    </message>
    <message>
        <source>volba „%1“ potřebuje hodnotu</source>
        <translation>option “%1” needs a value</translation>
    </message>
    <message>
        <source>nadbytečný argument „%1“</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>chybí SOUBOR chronografu</source>
        <translation>no CHRONO_FILE given</translation>
    </message>
    <message>
        <source>chybí SOUBOR s parametry</source>
        <translation>no parameter FILE given</translation>
    </message>
    <message>
        <source>příkaz „%1“ potřebuje aspoň dva soubory</source>
        <translation>command “%1” needs at least two files</translation>
    </message>
    <message>
        <source>RYCHLOST@VZDÁLENOST (např. 240@2 nebo 790fps@10yd)</source>
        <translation>VELOCITY@DISTANCE (e.g. 240@2 or 790fps@10yd)</translation>
    </message>
    <message>
        <source>OD:DO:KROK</source>
        <translation>FROM:TO:STEP</translation>
    </message>
    <message>
        <source>trajectory bere nejvýše jednu sérii --chrono</source>
        <translation>trajectory takes one --chrono string at most</translation>
    </message>
    <message>
        <source>bc potřebuje buď soubor chronografu, nebo obě volby --near a --far</source>
        <translation>bc needs either a chronograph file or both --near and --far</translation>
    </message>
    <message>
        <source>volby --gun a --calibre nelze zadat spolu: ráži dává zbraň</source>
        <translation>options --gun and --calibre cannot be given together: the gun gives the calibre</translation>
    </message>
    <message>
        <source>chybí SOUBOR s parametry nebo SEŠIT</source>
        <translation>no parameter FILE or NOTEBOOK given</translation>
    </message>
    <message>
        <source>příkaz „report“ potřebuje volbu „--pdf“</source>
        <translation>the command “report” needs the option “--pdf”</translation>
    </message>
    <message>
        <source>volba „%1“ platí jen s volbou --gun</source>
        <translation>option “%1” applies only with --gun</translation>
    </message>
    <message>
        <source>volba „%1“: hmotnost střely „%2“ musí být kladná a nejvýše %3 g</source>
        <translation>option “%1”: the pellet mass “%2” must be positive and at most %3 g</translation>
    </message>
    <message>
        <source>volba „%1“: ráže „%2“ musí být kladná</source>
        <translation>option “%1”: the calibre “%2” must be positive</translation>
    </message>
    <message>
        <source>příkaz „report“ bere nejvýše %1 voleb „--chrono“, ne %2</source>
        <translation>the “report” command takes at most %1 “--chrono” options, not %2</translation>
    </message>
    <message>
        <source>volba „%1“: vzdálenost „%2“ musí být kladná</source>
        <translation>option “%1”: the distance “%2” must be positive</translation>
    </message>
    <message>
        <source>volba „%1“: směrodatná odchylka „%2“ nesmí být záporná</source>
        <translation>option “%1”: the standard deviation “%2” must not be negative</translation>
    </message>
    <message>
        <source>volba „%1“: „%2“ není číslo od %3 do %4</source>
        <translation>option “%1”: “%2” is not a number from %3 to %4</translation>
    </message>
    <message>
        <source>volba „%1“: vzdálenost „%2“ není od 0 do %3 m</source>
        <translation>option “%1”: the distance “%2” is not from 0 to %3 m</translation>
    </message>
    <message>
        <source>volba „%1“: rozsah „%2“ je příliš dlouhý (nejvýše %3 bodů)</source>
        <translation>option “%1”: the range “%2” is too long (at most %3 points)</translation>
    </message>
    <message>
        <source>--save-pellet potřebuje ráži střely (--calibre MM)</source>
        <translation>--save-pellet needs the pellet’s calibre (--calibre MM)</translation>
    </message>
    <message>
        <source>--calibre a --mass patří u bc k ukládané střele (--save-pellet NÁZEV)</source>
        <translation>with bc, --calibre and --mass belong to the pellet saved (--save-pellet NAME)</translation>
    </message>
    <message>
        <source>HODNOTA=CHRONOGRAF[@GRAMY]</source>
        <translation>VALUE=CHRONO_FILE[@GRAMS]</translation>
    </message>
    <message>
        <source>příkaz „ladder“ potřebuje volbu „--vary“</source>
        <translation>command “ladder” needs the “--vary” option</translation>
    </message>
    <message>
        <source>příkaz „ladder“ potřebuje aspoň jednu volbu „--string“</source>
        <translation>command “ladder” needs at least one “--string” option</translation>
    </message>
    <message>
        <source>příkaz „ladder“ potřebuje jednu nebo dvě volby „--fit“</source>
        <translation>command “ladder” needs one or two “--fit” options</translation>
    </message>
    <message>
        <source>měněný parametr („--vary“) se nehledá („--fit“)</source>
        <translation>the varied input (“--vary”) is not fitted (“--fit”)</translation>
    </message>
    <message>
        <source>volba „%1“: klik „%2“ musí být větší než 0 a nejvýše %3 %4</source>
        <translation>option “%1”: the click “%2” must be above 0 and at most %3 %4</translation>
    </message>
    <message>
        <source>ČÍSLO a jednotka MOA, MRAD nebo CM (např. 0.25MOA)</source>
        <translation>NUMBER and the unit MOA, MRAD or CM (e.g. 0.25MOA)</translation>
    </message>
    <message>
        <source>volba „%1“: průměr zóny zásahu „%2“ musí být kladný</source>
        <translation>option “%1”: the kill zone’s diameter “%2” must be positive</translation>
    </message>
    <message>
        <source>příkaz „rangecard“ potřebuje volbu „--pdf“</source>
        <translation>the command “rangecard” needs the option “--pdf”</translation>
    </message>
    <message>
        <source>volba „%1“: energie „%2“ musí být kladná</source>
        <translation>option “%1”: the energy “%2” must be positive</translation>
    </message>
</context>
<context>
    <name>CompareCommand</name>
    <message>
        <source> Zbraň</source>
        <translation> Gun</translation>
    </message>
</context>
<context>
    <name>CompareRows</name>
    <message>
        <source>Počet kroků</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Maximální tlak [MPa]</source>
        <translation>Peak pressure [MPa]</translation>
    </message>
    <message>
        <source>Max. rychlost pístu [m/s]</source>
        <translation>Peak piston velocity [m/s]</translation>
    </message>
    <message>
        <source>Max. teplota [K]</source>
        <translation>Peak temperature [K]</translation>
    </message>
    <message>
        <source>Rychlost střely [m/s]</source>
        <translation>Pellet velocity [m/s]</translation>
    </message>
    <message>
        <source>Energie střely [J]</source>
        <translation>Muzzle energy [J]</translation>
    </message>
    <message>
        <source>Čas opuštění hlavně [ms]</source>
        <translation>Barrel time [ms]</translation>
    </message>
    <message>
        <source>Energie pružiny [J]</source>
        <translation>Spring energy [J]</translation>
    </message>
    <message>
        <source>Účinnost [%]</source>
        <translation>Efficiency [%]</translation>
    </message>
    <message>
        <source>Rychlost pístu při výletu [m/s]</source>
        <translation>Piston velocity at exit [m/s]</translation>
    </message>
</context>
<context>
    <name>CompareTab</name>
    <message>
        <source>Přidat &amp;výstřel</source>
        <translation>Add &amp;shot</translation>
    </message>
    <message>
        <source>Porovnávané výstřely</source>
        <translation>Shots compared</translation>
    </message>
    <message>
        <source>&amp;Odebrat</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Vymazat v&amp;še</source>
        <translation>Clear a&amp;ll</translation>
    </message>
    <message>
        <source>Osa &amp;X:</source>
        <translation>&amp;X axis:</translation>
    </message>
    <message>
        <source>Osa &amp;Y:</source>
        <translation>&amp;Y axis:</translation>
    </message>
    <message>
        <source>Uložit o&amp;brázek…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Uložit obrázek porovnání</source>
        <translation>Save the comparison picture</translation>
    </message>
    <message>
        <source>&amp;Kopírovat tabulku</source>
        <translation>Cop&amp;y table</translation>
    </message>
    <message>
        <source>Kopírovat tabulku porovnání</source>
        <translation>Copy the comparison table</translation>
    </message>
    <message>
        <source>Uložit &amp;CSV…</source>
        <translation>Save CS&amp;V…</translation>
    </message>
    <message>
        <source>Uložit CSV porovnání</source>
        <translation>Save the comparison as CSV</translation>
    </message>
    <message>
        <source>Graf porovnání</source>
        <translation>Comparison graph</translation>
    </message>
    <message>
        <source>Průběhy uložených výstřelů přes sebe: A červeně, B modře, C černě, D zeleně.</source>
        <translation>The curves of the kept shots over each other: A red, B blue, C black, D green.</translation>
    </message>
    <message>
        <source>Tabulka porovnání</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>Označ&amp;ení:</source>
        <translation>Lab&amp;el:</translation>
    </message>
    <message>
        <source>Označení vybraného výstřelu</source>
        <translation>Label of the chosen shot</translation>
    </message>
</context>
<context>
    <name>DetailLines</name>
    <message>
        <source> Čas opuštění hlavně:</source>
        <translation> Barrel time:</translation>
    </message>
    <message>
        <source> Energie pružiny:</source>
        <translation> Spring energy:</translation>
    </message>
    <message>
        <source> Účinnost:</source>
        <translation> Efficiency:</translation>
    </message>
    <message>
        <source> Max. teplota vzduchu:</source>
        <translation> Peak air temperature:</translation>
    </message>
    <message>
        <source> Rychlost pístu při výletu střely:</source>
        <translation> Piston velocity at pellet exit:</translation>
    </message>
    <message>
        <source> Varování: vzduch nad 442 °C, hrozí vznícení maziva (dieselování).</source>
        <translation> Warning: air above 442 °C, the lubricant may ignite (dieseling).</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Textové soubory (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Výstup.txt</source>
        <translation>Report.txt</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>ferolka-cli: vnitřní balistika vzduchovky bez oken.

</source>
        <translation>ferolka-cli: internal ballistics of a spring-piston air gun, without windows.

</translation>
    </message>
    <message>
        <source>Použití:
</source>
        <translation>Usage:
</translation>
    </message>
    <message>
        <source>
SOUBOR je zpráva uložená tlačítkem „Ulož“ (nebo jiný soubor s parametry), načtená
stejně jako tlačítkem „Načti“.

Příkazy:
</source>
        <translation>
FILE is a report written by the “Save” button (or another parameter file), loaded
as the “Load” button loads it.

Commands:
</translation>
    </message>
    <message>
        <source>Po načtení nahradí jeden parametr, jako by byl napsán do pole
(s desetinnou tečkou). NÁZEV je WeaponName nebo jeden z:
CalibreMm, PelletMassG, BarrelLengthMm, BarrelResistance,
StartPressureMPa, PistonMassKg, PistonDiameterMm, FrictionCoefficient,
SealThicknessMm, SpringMassKg, MinSpringForceN, MaxSpringForceN,
SpringStrokeMm, AdiabaticExponent, AtmosphericPressureMPa, TimeStepMs.
Tytéž názvy berou --vary a --sd.</source>
        <translation>After loading, replaces one parameter as if typed into its field
(with a decimal point). NAME is WeaponName or one of:
CalibreMm, PelletMassG, BarrelLengthMm, BarrelResistance,
StartPressureMPa, PistonMassKg, PistonDiameterMm, FrictionCoefficient,
SealThicknessMm, SpringMassKg, MinSpringForceN, MaxSpringForceN,
SpringStrokeMm, AdiabaticExponent, AtmosphericPressureMPa, TimeStepMs.
--vary and --sd take the same names.</translation>
    </message>
    <message>
        <source>
Výstupní soubor se zapíše celý, nebo vůbec: při chybě zůstane původní soubor beze změny.

Chybová hlášení (tatáž jako v oknech) jdou na standardní chybový výstup, s názvem souboru.
Návratový kód: 0 úspěch, 1 chyba (hlášení), 2 chybné použití.
</source>
        <translation>
An output file is written whole or not at all: on an error the old file stays as it was.

Messages (the same as in the windows) go to standard error, with the file’s name.
Exit status: 0 success, 1 error (a message), 2 wrong usage.
</translation>
    </message>
    <message>
        <source>VÝSTUP</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>OBRÁZEK.png</source>
        <translation>PICTURE.png</translation>
    </message>
    <message>
        <source>NÁZEV=HODNOTA</source>
        <translation>NAME=VALUE</translation>
    </message>
    <message>
        <source>NÁZEV=OD:DO:POČET</source>
        <translation>NAME=FROM:TO:COUNT</translation>
    </message>
    <message>
        <source>VELIČINA</source>
        <translation>QUANTITY</translation>
    </message>
    <message>
        <source>NÁZEV=PROCENTA</source>
        <translation>NAME=PERCENT</translation>
    </message>
    <message>
        <source>GRAMY</source>
        <translation>GRAMS</translation>
    </message>
    <message>
        <source>HODINA</source>
        <translation>HOUR</translation>
    </message>
    <message>
        <source>CHRONOGRAF[@GRAMY]</source>
        <translation>CHRONO_FILE[@GRAMS]</translation>
    </message>
    <message>
        <source>NÁZEV</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Zapíše průběhy výstřelu, kroky 0 až počet kroků, jako CSV s hlavičkou
step,time_ms,pellet_travel_mm,pellet_velocity_m_s,piston_travel_mm,
piston_velocity_m_s,pressure_MPa,temperature_K
(čísla v nejkratším tvaru, který se přečte zpět jako totéž číslo).</source>
        <translation>Writes the shot’s curves, steps 0 to the step count, as CSV with the
header
step,time_ms,pellet_travel_mm,pellet_velocity_m_s,piston_travel_mm,
piston_velocity_m_s,pressure_MPa,temperature_K
(numbers in the shortest form that reads back as the same number).</translation>
    </message>
    <message>
        <source>Zapíše zprávu, jakou by po tomto výpočtu uložilo tlačítko „Ulož“
(název a parametry tak, jak byly načteny).</source>
        <translation>Writes the report the “Save” button would write after this shot
(the name and the parameters as loaded).</translation>
    </message>
    <message>
        <source>Za sedm řádků přidá čas opuštění hlavně, uvolněnou energii pružiny
(0,5 × (min. + max. síla) × zdvih), účinnost, nejvyšší teplotu vzduchu
ve °C s varováním před dieselováním nad 442 °C a rychlost pístu
ve chvíli, kdy střela opouští hlaveň.</source>
        <translation>After the seven lines adds the barrel time, the energy the spring
gives up (0.5 × (preload + cocked force) × stroke), the efficiency,
the peak air temperature in °C with a dieseling warning above 442 °C,
and the piston velocity as the pellet leaves the barrel.</translation>
    </message>
    <message>
        <source>Graf výstřelu 426 × 258 bodů (PNG) přesně tak, jak jej po tomto výpočtu
ukáže okno výpočtu s vybranými osami --x a --y (viz compare); popisky
s desetinným oddělovačem prostředí jako v okně.</source>
        <translation>The shot’s graph, 426 × 258 pixels (PNG), exactly as the
calculation window shows it after this shot with the axes chosen by
--x and --y (see compare); labels with the environment’s decimal
separator, as in the window.</translation>
    </message>
    <message>
        <source>POČET hodnot rovnoměrně od OD do DO včetně (nejvýše dvakrát).</source>
        <translation>COUNT values evenly from FROM to TO inclusive (twice at
most).</translation>
    </message>
    <message>
        <source>Tabulka jako CSV: měněné hodnoty, max_pressure_MPa,
max_piston_velocity_m_s, max_temperature_K, muzzle_velocity_m_s,
muzzle_energy_J, steps, barrel_time_ms, efficiency_pct, message.</source>
        <translation>The table as CSV: the varied values, max_pressure_MPa,
max_piston_velocity_m_s, max_temperature_K, muzzle_velocity_m_s,
muzzle_energy_J, steps, barrel_time_ms, efficiency_pct, message.</translation>
    </message>
    <message>
        <source>Rychlost střely podle měněného parametru, u dvou parametrů
barevná mapa energie střely se stupnicí.</source>
        <translation>Muzzle velocity against the varied parameter; for two
parameters a colour map of the muzzle energy with its scale.</translation>
    </message>
    <message>
        <source>Počet souběžných výpočtů (výchozí: počet jader).</source>
        <translation>How many calculations run at once (default: the number of cores).</translation>
    </message>
    <message>
        <source>Počet výstřelů, které každý výpočet počítá naráz ve vektorových
jednotkách procesoru, 1 až 32 (1: jeden po druhém; výchozí: nejlepší
počet pro tento procesor). Výsledky jsou tytéž do posledního bitu.</source>
        <translation>How many shots each calculation works on at once in the
processor’s vector units, 1 to 32 (1: one after another; default:
the best number for this processor). The results are the same to
the last bit.</translation>
    </message>
    <message>
        <source>Počáteční hodnota generátoru; bez ní se zvolí a vypíše.</source>
        <translation>The generator’s seed; without it one is chosen and printed.</translation>
    </message>
    <message>
        <source>Jako u sweep.</source>
        <translation>As for sweep.</translation>
    </message>
    <message>
        <source>Průběhy všech výstřelů v jednom grafu (červená A, modrá B,
černá C, zelená D).</source>
        <translation>The curves of all shots in one graph (red A, blue B, black C,
green D).</translation>
    </message>
    <message>
        <source>Osa X: 0 čas [ms], 1 dráha střely [mm] (výchozí 0).</source>
        <translation>X axis: 0 time [ms], 1 pellet travel [mm] (default 0).</translation>
    </message>
    <message>
        <source>Osa Y: 0 rychlost střely, 1 dráha střely, 2 rychlost pístu,
3 dráha pístu, 4 tlak ve válci, 5 teplota (výchozí 0).</source>
        <translation>Y axis: 0 pellet velocity, 1 pellet travel, 2 piston velocity,
3 piston travel, 4 cylinder pressure, 5 temperature (default 0).</translation>
    </message>
    <message>
        <source>Hmotnost střely v gramech; přednost má před hmotností ze souboru.</source>
        <translation>The pellet mass in grams; it wins over the mass in the file.</translation>
    </message>
    <message>
        <source>Rychlosti výstřelů v pořadí s průměrem a pásem ± směrodatná
odchylka, vedle histogram rychlostí.</source>
        <translation>The shots’ velocities in order with the mean and a band of
± one standard deviation, beside a histogram of the velocities.</translation>
    </message>
    <message>
        <source>Série z chronografu (i opakovaně). Hmotnost střely
je za @, jinak ze souboru; když ji soubor neuvádí, je to chyba.</source>
        <translation>A string from a chronograph (repeatable). The pellet
mass follows the @, else it comes from the file; a file that does
not give it is an error.</translation>
    </message>
    <message>
        <source>Hledaný parametr (jeden z názvů u --set kromě PelletMassG), nejvýše
dvakrát; dva parametry potřebují série aspoň dvou různých hmotností.</source>
        <translation>The parameter to find (one of the names of --set except
PelletMassG), twice at most; two parameters need strings of at
least two different pellet masses.</translation>
    </message>
    <message>
        <source>Zapíše zbraň s nalezenými hodnotami jako zprávu tlačítka „Ulož“.</source>
        <translation>Writes the gun with the values found as a “Save” report.</translation>
    </message>
    <message>
        <source>Načte parametry ze SOUBORU, provede výpočet a vypíše sedm řádků výsledku
(jako v okně výpočtu) na standardní výstup v UTF-8.</source>
        <translation>Loads the parameters from FILE, calculates the shot and prints the seven
result lines (as in the calculation window) on standard output in UTF-8.</translation>
    </message>
    <message>
        <source>Vypíše 17 textů, které by „Načti“ vložilo do polí: název zbraně a šestnáct
parametrů, jeden na řádek, s desetinnou tečkou.</source>
        <translation>Prints the 17 texts “Load” would put into the fields: the gun’s name and the
sixteen parameters, one a line, with a decimal point.</translation>
    </message>
    <message>
        <source>Výstřely na mřížce hodnot jednoho nebo dvou parametrů, souběžně na všech jádrech.
Vypíše tabulku; výstřel ukončený hlášením má hlášení místo výsledků a mřížka
pokračuje.</source>
        <translation>Shots over a grid of values of one or two parameters, on all cores at once.
Prints a table; a shot that ends with a message shows the message instead of
results, and the grid goes on.</translation>
    </message>
    <message>
        <source>Najde hodnotu parametru v intervalu OD až DO: s --target tu, při které střela
dosáhne zadané energie (J) nebo rychlosti (m/s) (půlením intervalu; v krajních
hodnotách musí být výsledek na opačných stranách cíle), s --maximize tu, při
které je největší rychlost, energie nebo účinnost (hrubá mřížka a zlatý řez).
Vypíše hodnotu a sedm řádků výsledku výstřelu s ní.</source>
        <translation>Finds the value of a parameter between FROM and TO: with --target the one at
which the pellet reaches the given energy (J) or velocity (m/s) (by halving
the range; the results at its two ends must lie on either side of the
target), with --maximize the one that gives the highest velocity, energy or
efficiency (a coarse grid, then a golden-section search). Prints the value
and the seven result lines of the shot with it.</translation>
    </message>
    <message>
        <source>Série N výstřelů s náhodně rozptýlenými parametry (normální rozdělení,
směrodatná odchylka v procentech hodnoty). Vypíše průměr, směrodatnou odchylku
a rozptyl (max. − min.) rychlosti a energie jako chronograf a podíl výstřelů
nad 16 J.</source>
        <translation>A string of N shots with randomly scattered parameters (normal distribution,
standard deviation in per cent of the value). Prints the mean, standard
deviation and extreme spread (max. − min.) of velocity and energy as a
chronograph would, and the share of shots over 16 J.</translation>
    </message>
    <message>
        <source>Porovná dvě až čtyři zbraně: parametry a výsledky vedle sebe s rozdíly proti A.</source>
        <translation>Compares two to four guns: parameters and results side by side, with the
differences from A.</translation>
    </message>
    <message>
        <source>Najde hodnoty jednoho nebo dvou parametrů zbraně, při kterých model nejlépe
(nejmenší součet čtverců odchylek) dává průměrné rychlosti naměřených sérií,
každé s její hmotností střely (PelletMassG). Rozsah hledání si najde sám;
hodnoty, při kterých výstřel skončí hlášením, přeskočí. Vypíše každý parametr
jako NÁZEV = HODNOTA (hodnotu, která v --set dá tentýž výstřel) a pro každou
sérii hmotnost střely, počet výstřelů, naměřený průměr ± sm. odchylku, rychlost
podle modelu a rozdíl v m/s a v %.</source>
        <translation>Finds the values of one or two gun parameters with which the model best
(least sum of squared differences) gives the mean velocities of the measured
strings, each with its own pellet mass (PelletMassG). It finds the range to
search by itself and skips values at which the shot ends with a message.
Prints each parameter as NAME = VALUE (the value that gives the same shot
in --set) and for each string the pellet mass, the number of shots, the
measured mean ± std. dev., the model’s velocity and the difference in m/s
and in %.</translation>
    </message>
    <message>
        <source>OD:DO:KROK</source>
        <translation>FROM:TO:STEP</translation>
    </message>
    <message>
        <source>Jen střely této ráže v mm (s desetinnou tečkou).</source>
        <translation>Only the pellets of this calibre in mm (with a decimal point).</translation>
    </message>
    <message>
        <source>ZBRAŇ</source>
        <translation>GUN</translation>
    </message>
    <message>
        <source>Střela z katalogu (viz pellets): její hmotnost a BC se zákonem odporu,
nejsou-li dány --mass, --bc a --drag.</source>
        <translation>A pellet of the catalogue (see pellets): its mass, and its BC with its drag
law, where --mass, --bc and --drag do not give them.</translation>
    </message>
    <message>
        <source>Graf poklesu a energie podle vzdálenosti s vyznačenou vzdáleností
nastřelení a hranicí 16 J.</source>
        <translation>A picture of the drop and the energy against the range, with the zero
range and the 16 J limit marked.</translation>
    </message>
    <message>
        <source>Která střela pro zbraň: výstřel zbraně ze souboru ZBRAŇ s každou střelou
její ráže (úsťová rychlost a energie) a u střel s BC pokles, rychlost
a energie ve vzdálenosti --at (výchozí 30 m), nastřeleno na --zero
(výchozí 20 m). Střela bez BC má tyto sloupce prázdné.</source>
        <translation>Which pellet for a gun: the shot of the gun in the file GUN with each pellet
of its calibre (muzzle velocity and energy) and, for pellets with a BC, the
drop, velocity and energy at --at (default 30 m), zeroed at --zero
(default 20 m). A pellet without a BC leaves those columns empty.</translation>
    </message>
    <message>
        <source>Dráha střely za ústím (docs/trajectory.md): tabulka vzdálenosti, poklesu vůči
záměrné (nad ní kladný), rychlosti, energie, času, snosu a korekce v mil a MOA.
Rychlost z --velocity, jinak průměr série, jinak výstřel zbraně ze SOUBORU;
hmotnost z --mass, jinak střely --pellet, jinak střela zbraně, jinak ze série;
BC z --bc, jinak střely --pellet (s jejím zákonem, není-li dán --drag).
Výchozí zákon G1, nastřelení 20 m, záměrná 40 mm nad osou hlavně, rozsah
0:50:5, bez větru (--wind kladný zleva doprava, s --wind-from od hodiny: 12 zpředu,
3 zprava, 6 zezadu, 9 zleva), vodorovná záměrná (--incline ve stupních, dolů
záporný), 15 °C, 1013,25 hPa, suchý vzduch; --altitude dá teplotu a tlak normální
atmosféry ICAO v té výšce, nejsou-li dány. --csv zapíše range_m, drop_mm,
velocity_m_s, energy_J, time_s, drift_mm, holdover_mil, holdover_moa.</source>
        <translation>The pellet’s flight after the muzzle (docs/trajectory.md): a table of range, drop
against the line of sight (above it positive), velocity, energy, time, drift and holdover
in mil and MOA. Velocity from --velocity, else the string’s mean, else the shot of the
gun in FILE; mass from --mass, else the --pellet’s, else the gun’s pellet, else the
string’s; BC from --bc, else the --pellet’s (with its law unless --drag is given).
Defaults: law G1, zero 20 m, sight 40 mm above the bore, range 0:50:5, no wind (--wind
positive from left to right, with --wind-from from a clock hour: 12 ahead, 3 right,
6 behind, 9 left), a level line of sight (--incline in degrees, downhill negative),
15 °C, 1013.25 hPa, dry air; --altitude gives the ICAO standard atmosphere’s
temperature and pressure at that height where they are not given. --csv writes
range_m, drop_mm, velocity_m_s, energy_J, time_s, drift_mm, holdover_mil, holdover_moa.</translation>
    </message>
    <message>
        <source>VÝSTUP.pdf</source>
        <translation>OUT.pdf</translation>
    </message>
    <message>
        <source>Série z chronografu (i opakovaně): její statistika a obrázek.
Hmotnost střely je za @, jinak ze souboru.</source>
        <translation>A chronograph string (may be repeated): its statistics and picture.
The pellet mass follows the @, else it is the file&apos;s.</translation>
    </message>
    <message>
        <source>Kam zapsat zprávu (PDF, stránky A4).</source>
        <translation>Where to write the report (PDF, A4 pages).</translation>
    </message>
    <message>
        <source>Zapíše zprávu k tisku jako „Tisk do PDF…“ okna výpočtu: název zbraně a její
parametry, sedm řádků výsledku s podrobnostmi a graf výstřelu (rychlost střely
podle času), za nimi každou sérii z chronografu se statistikou a obrázkem. Ze
SEŠITU (soubor .ferolka okna Ladění) vezme zbraň, série, uložené výstřely vedle
sebe, přizpůsobení modelu sériím a tabulku dráhy střely (má-li sešit BC). Texty
v jazyce programu, čísla s desetinným oddělovačem prostředí. Soubor se zapíše
celý, nebo vůbec.</source>
        <translation>Writes the printable report the calculation window&apos;s “Print to PDF…” writes: the
gun&apos;s name and inputs, the seven result lines with the details and the shot&apos;s
graph (pellet velocity against time), then each chronograph string with its
statistics and picture. From a NOTEBOOK (the tuning window&apos;s .ferolka file) it
takes the gun, the strings, the kept shots side by side, the fits of the model to
the strings and the trajectory table (when the notebook has a BC). Texts in the
program&apos;s language, numbers with the environment&apos;s decimal separator. The file
is written whole or not at all.</translation>
    </message>
    <message>
        <source>[--calibre MM] [--gun ZBRAŇ [--at M] [--zero M] [--sight-height MM]
[--altitude M] [--temperature C] [--pressure HPA] [--humidity %] [--set ...]]</source>
        <translation>[--calibre MM] [--gun GUN [--at M] [--zero M] [--sight-height MM]
[--altitude M] [--temperature C] [--pressure HPA] [--humidity %] [--set ...]]</translation>
    </message>
    <message>
        <source>Lze ji zadat i opakovaně. Neberou ji příkazy, které zbraň
nenačítají: %1.</source>
        <translation>It may be given more than once. The commands that load no gun do not
take it: %1.</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Prints this help and exits.</translation>
    </message>
    <message>
        <source>Podrobnosti vypíše ferolka-cli --help.
</source>
        <translation>ferolka-cli --help tells more.
</translation>
    </message>
    <message>
        <source>
Volby všech příkazů:
</source>
        <translation>
Options of every command:
</translation>
    </message>
    <message>
        <source>SOUBOR [--csv VÝSTUP] [--report VÝSTUP] [--details]
[--plot OBRÁZEK.png [--x 0|1] [--y 0..5]] [--set ...]</source>
        <translation>FILE [--csv OUT] [--report OUT] [--details]
[--plot PICTURE.png [--x 0|1] [--y 0..5]] [--set ...]</translation>
    </message>
    <message>
        <source>SOUBOR [--set ...]</source>
        <translation>FILE [--set ...]</translation>
    </message>
    <message>
        <source>SOUBOR --vary NÁZEV=OD:DO:POČET [--vary ...] [--csv VÝSTUP]
[--plot OBRÁZEK.png] [--jobs N] [--lanes N] [--set ...]</source>
        <translation>FILE --vary NAME=FROM:TO:COUNT [--vary ...] [--csv OUT]
[--plot PICTURE.png] [--jobs N] [--lanes N] [--set ...]</translation>
    </message>
    <message>
        <source>SOUBOR --vary NÁZEV=OD:DO
(--target energy=J | --target velocity=M/S | --maximize VELIČINA) [--set ...]</source>
        <translation>FILE --vary NAME=FROM:TO
(--target energy=J | --target velocity=M/S | --maximize QUANTITY) [--set ...]</translation>
    </message>
    <message>
        <source>SOUBOR --shots N --sd NÁZEV=PROCENTA [--sd ...] [--seed S]
[--lanes N] [--set ...]</source>
        <translation>FILE --shots N --sd NAME=PERCENT [--sd ...] [--seed S]
[--lanes N] [--set ...]</translation>
    </message>
    <message>
        <source>A B [C D] [--plot OBRÁZEK.png [--x 0|1] [--y 0..5]] [--set ...]</source>
        <translation>A B [C D] [--plot PICTURE.png [--x 0|1] [--y 0..5]] [--set ...]</translation>
    </message>
    <message>
        <source>G1|G7|const|TABULKA</source>
        <translation>G1|G7|const|TABLE</translation>
    </message>
    <message>
        <source>Uloží střelu NÁZEV s naměřeným BC a jeho zákonem do katalogu uživatele
(viz pellets), střelu téhož názvu nahradí; potřebuje --calibre a hmotnost
z --mass nebo ze souboru chronografu.</source>
        <translation>Saves the pellet NAME with the measured BC and its law in the user’s catalogue
(see pellets), replacing a pellet of the same name; needs --calibre and the mass
from --mass or the chronograph file.</translation>
    </message>
    <message>
        <source>Ráže ukládané střely v mm.</source>
        <translation>The calibre of the pellet saved, in mm.</translation>
    </message>
    <message>
        <source>Hmotnost ukládané střely v gramech (jinak ze souboru chronografu).</source>
        <translation>The mass of the pellet saved, in grams (else from the chronograph file).</translation>
    </message>
    <message>
        <source>Balistický koeficient zákona odporu, při kterém dráha nejlépe (nejmenší čtverce)
dává průměrné rychlosti naměřené ve vzdálenostech: ze sloupců V10, V20… reportu
LabRadar, nebo ze dvou chronografů (--near a --far, např. 790fps@0 a 241.5@30m).
Vypíše BC = HODNOTA a tabulku naměřené a modelové rychlosti. Zákon odporu G1,
G7, const nebo tabulka TABULKA (CSV Machova čísla a součinitele odporu, nebo
soubor .drg jiných balistických programů).</source>
        <translation>The ballistic coefficient of the drag law whose flight best (least squares) gives the
mean velocities measured at distances: from a LabRadar report’s V10, V20… columns, or
from two chronographs (--near and --far, e.g. 790fps@0 and 241.5@30m). Prints
BC = VALUE and a table of the measured and the model velocity. The drag law is G1,
G7, const or the table TABLE (a CSV of Mach numbers and drag coefficients, or a
.drg file of other ballistics programs).</translation>
    </message>
    <message>
        <source>Vypíše katalog střel: název, ráži, hmotnost v gramech a grainech, BC se zákonem
odporu, který uvádí jeho zdroj (G1, G7, const; GA a BC bez uvedeného zákona se
počítají jako G1 a tak se i vypíší), a zdroj údajů. Katalog dodaný
s programem (share/ferolka/pellets.csv) doplňují střely ze souboru uživatele
$XDG_DATA_HOME/ferolka/pellets.csv (výchozí ~/.local/share/ferolka/pellets.csv);
střela téhož názvu ze souboru uživatele má přednost. Řádek souboru:
name,calibre_mm,mass_g,bc,drag,source (s desetinnou tečkou). Chybné řádky
ohlásí s názvem souboru a číslem řádku na standardní chybový výstup (návratový
kód 1), ostatní střely vypíše.</source>
        <translation>Prints the pellet catalogue: name, calibre, mass in grams and grains, the BC with the
drag law its source names (G1, G7, const; GA and a BC whose law is not stated are
flown as G1 and listed so), and where the figures come from.
The catalogue shipped with the program (share/ferolka/pellets.csv) is joined by the
pellets of the user’s file $XDG_DATA_HOME/ferolka/pellets.csv (default
~/.local/share/ferolka/pellets.csv); a pellet of the same name in the user’s file wins.
A line of the file: name,calibre_mm,mass_g,bc,drag,source (with a decimal point). Bad
lines are reported with the file’s name and the line on standard error (exit status 1),
the other pellets are listed.</translation>
    </message>
    <message>
        <source>Ze souboru s více sériemi (MagnetoSpeed, ProChrono, karta LabRadar) jen sérii N;
bez volby každou zvlášť.</source>
        <translation>Of a file of several series (MagnetoSpeed, ProChrono, a LabRadar card) only series N;
without it each in turn.</translation>
    </message>
    <message>
        <source>Ze souboru s více sériemi sérii N (soubor s více sériemi ji potřebuje).</source>
        <translation>Of a file of several series, series N (a file of several needs it).</translation>
    </message>
    <message>
        <source>CHRONOGRAF [--series N] [--pellet-mass GRAMY] [--plot OBRÁZEK.png]</source>
        <translation>CHRONO_FILE [--series N] [--pellet-mass GRAMS] [--plot PICTURE.png]</translation>
    </message>
    <message>
        <source>SOUBOR --chrono CHRONOGRAF[@GRAMY] [--chrono ...]
--fit NÁZEV [--fit NÁZEV2] [--series N] [--report VÝSTUP] [--set ...]</source>
        <translation>FILE --chrono CHRONO_FILE[@GRAMS] [--chrono ...]
--fit NAME [--fit NAME2] [--series N] [--report OUT] [--set ...]</translation>
    </message>
    <message>
        <source>[SOUBOR] [--velocity M/S] [--chrono CHRONOGRAF[@GRAMY]] [--pellet NÁZEV]
[--mass GRAMY] [--bc BC] [--drag G1|G7|const|TABULKA] [--zero M]
[--sight-height MM] [--range OD:DO:KROK] [--wind M/S [--wind-from HODINA]]
[--incline DEG] [--altitude M] [--temperature C] [--pressure HPA] [--humidity %]
[--series N] [--csv VÝSTUP] [--plot OBRÁZEK.png] [--set ...]</source>
        <translation>[FILE] [--velocity M/S] [--chrono CHRONOGRAPH[@GRAMS]] [--pellet NAME]
[--mass GRAMS] [--bc BC] [--drag G1|G7|const|TABLE] [--zero M]
[--sight-height MM] [--range FROM:TO:STEP] [--wind M/S [--wind-from HOUR]]
[--incline DEG] [--altitude M] [--temperature C] [--pressure HPA] [--humidity %]
[--series N] [--csv OUTPUT] [--plot PICTURE.png] [--set ...]</translation>
    </message>
    <message>
        <source>[CHRONOGRAF [--series N]] [--near V@D --far V@D]
[--drag G1|G7|const|TABULKA] [--temperature C] [--pressure HPA]
[--save-pellet NÁZEV --calibre MM [--mass GRAMY]]</source>
        <translation>[CHRONOGRAPH [--series N]] [--near V@D --far V@D]
[--drag G1|G7|const|TABLE] [--temperature C] [--pressure HPA]
[--save-pellet NAME --calibre MM [--mass GRAMS]]</translation>
    </message>
    <message>
        <source>Načte sérii výstřelů změřenou chronografem a vypíše počet výstřelů, formát
a jednotku souboru a tabulku jako spread: průměr, směrodatnou odchylku výběru,
rozptyl (ES), nejnižší a nejvyšší rychlost v m/s, a je-li známa hmotnost střely,
totéž pro energii. Formát se pozná z obsahu: CSV aplikace ShotView pro Garmin
Xero C1 (iOS i Android, i znovu uložené tabulkovým procesorem), report série
LabRadar (CSV, i v UTF-16) a složky sérií jeho karty, LOG.CSV a export XFR
MagnetoSpeed, export ProChrono nebo prostý seznam, jedna rychlost na řádek
s jednotkou m/s, fps nebo ft/s (bez ní m/s), s desetinnou tečkou nebo čárkou;
prázdné řádky a řádky s # na začátku se přeskočí. Vše se počítá z výstřelů;
průměr, SD a rozptyl, které uvádí přístroj, stojí v posledním řádku vedle.</source>
        <translation>Reads a string of shots measured by a chronograph and prints the number of
shots, the file’s format and unit, and a table as spread does: mean, sample
standard deviation, extreme spread (ES), lowest and highest velocity in m/s,
and, when the pellet mass is known, the same for the energy. The format is
told from the contents: the CSV of Garmin’s ShotView app for the Xero C1 (iOS
or Android, also saved again by a spreadsheet), a LabRadar series report (CSV,
UTF-16 too) and the series folders of its card, MagnetoSpeed’s LOG.CSV and XFR
export, a ProChrono export or a plain list, one velocity a line with the unit
m/s, fps or ft/s (m/s without one), with a decimal point or comma; empty lines
and lines starting with # are skipped. Everything is worked out from the
shots; the mean, SD and spread the device states stand in a last row beside.</translation>
    </message>
    <message>
        <source>HODNOTA=CHRONOGRAF[@GRAMY]</source>
        <translation>VALUE=CHRONO_FILE[@GRAMS]</translation>
    </message>
    <message>
        <source>Parametr, který se mezi sériemi mění (jeden z názvů u --set).</source>
        <translation>The input changed between the strings (one of the names of --set).</translation>
    </message>
    <message>
        <source>Série z chronografu vystřelená s měněným parametrem rovným HODNOTĚ
(i opakovaně). Hmotnost střely je za @, jinak ze souboru; mění-li se
PelletMassG, je to HODNOTA.</source>
        <translation>A chronograph string shot with the varied input at VALUE (repeatable).
The pellet mass follows @, else comes from the file; when PelletMassG
is varied, it is VALUE.</translation>
    </message>
    <message>
        <source>Hledaný parametr, nejvýše dvakrát (jako u calibrate).</source>
        <translation>An input to fit, at most twice (as with calibrate).</translation>
    </message>
    <message>
        <source>Ladicí žebřík: série vystřelené každá s jinou hodnotou jednoho parametru
(--vary). Najde hodnoty hledaných parametrů jako calibrate, ale výstřel každé
série má měněný parametr na její HODNOTĚ. Vypíše hledané parametry jako
calibrate a pro každou sérii hodnotu, hmotnost střely, počet výstřelů,
naměřený průměr ± sm. odchylku, rychlost podle modelu a reziduum
(naměřeno − model) v m/s.</source>
        <translation>A tuning ladder: strings shot each with another value of one input
(--vary). Fits the inputs as calibrate does, but each string&apos;s shot has the
varied input at its VALUE. Prints the fitted inputs as calibrate does and for
each string the value, pellet mass, number of shots, measured mean ± SD, the
model&apos;s velocity and the residual (measured − model) in m/s.</translation>
    </message>
    <message>
        <source>Průměr ± sm. odchylka každé série podle měněného parametru a přes ně
rychlost podle modelu s nalezenými hodnotami.</source>
        <translation>Each string&apos;s mean ± SD against the varied input and over them the
model&apos;s velocity with the fitted values.</translation>
    </message>
    <message>
        <source>SOUBOR --vary NÁZEV --string HODNOTA=CHRONOGRAF[@GRAMY] [--string ...]
--fit NÁZEV [--fit NÁZEV2] [--plot OBRÁZEK.png] [--set ...]</source>
        <translation>FILE --vary NAME --string VALUE=CHRONO_FILE[@GRAMS] [--string ...]
--fit NAME [--fit NAME2] [--plot PICTURE.png] [--set ...]</translation>
    </message>
    <message>
        <source>S --string a --fit ladicí žebřík jako příkaz ladder: jeho nalezené
hodnoty, tabulka a obrázek.</source>
        <translation>With --string and --fit a tuning ladder as the ladder command fits it:
its fitted values, table and picture.</translation>
    </message>
    <message>
        <source>SOUBOR|SEŠIT.ferolka [--chrono CHRONOGRAF[@GRAMY] ...] [--series N]
--pdf VÝSTUP.pdf [--vary NÁZEV --string HODNOTA=CHRONOGRAF[@GRAMY] ...
--fit NÁZEV [--fit NÁZEV2]]</source>
        <translation>FILE|NOTEBOOK.ferolka [--chrono CHRONO_FILE[@GRAMS] ...] [--series N]
--pdf OUT.pdf [--vary NAME --string VALUE=CHRONO_FILE[@GRAMS] ...
--fit NAME [--fit NAME2]]</translation>
    </message>
    <message>
        <source>ČÍSLO{MOA|MRAD|CM}</source>
        <translation>NUMBER{MOA|MRAD|CM}</translation>
    </message>
    <message>
        <source>Klik věže dalekohledu: MOA, MRAD nebo CM na 100 m (výchozí 0.25MOA).</source>
        <translation>The scope turret’s click: MOA, MRAD or CM at 100 m (default 0.25MOA).</translation>
    </message>
    <message>
        <source>Průměr zóny zásahu pro přímý výstřel v mm (výchozí 25).</source>
        <translation>The kill zone’s diameter for the point-blank range in mm (default 25).</translation>
    </message>
    <message>
        <source>Kam zapsat kartu (PDF, jedna stránka A4).</source>
        <translation>Where to write the card (PDF, one A4 page).</translation>
    </message>
    <message>
        <source>Tabulka karty jako CSV: range_m, drop_mm, holdover_clicks,
holdover_mil, holdover_moa, velocity_m_s, energy_J, drift_per_m_s_mm,
below_limit (1 pod hranicí 16 J).</source>
        <translation>The card’s table as CSV: range_m, drop_mm, holdover_clicks,
holdover_mil, holdover_moa, velocity_m_s, energy_J, drift_per_m_s_mm,
below_limit (1 below the 16 J limit).</translation>
    </message>
    <message>
        <source>[SOUBOR] [--velocity M/S] [--chrono CHRONOGRAF[@GRAMY]] [--pellet NÁZEV]
[--mass GRAMY] [--bc BC] [--drag G1|G7|const|TABULKA] [--zero M]
[--sight-height MM] [--range OD:DO:KROK] [--wind M/S [--wind-from HODINA]]
[--incline DEG] [--altitude M] [--temperature C] [--pressure HPA] [--humidity %]
[--series N] [--click ČÍSLO{MOA|MRAD|CM}] [--kill-zone MM]
--pdf VÝSTUP.pdf [--csv VÝSTUP] [--set ...]</source>
        <translation>[FILE] [--velocity M/S] [--chrono CHRONOGRAPH[@GRAMS]] [--pellet NAME]
[--mass GRAMS] [--bc BC] [--drag G1|G7|const|TABLE] [--zero M]
[--sight-height MM] [--range FROM:TO:STEP] [--wind M/S [--wind-from HOUR]]
[--incline DEG] [--altitude M] [--temperature C] [--pressure HPA] [--humidity %]
[--series N] [--click NUMBER{MOA|MRAD|CM}] [--kill-zone MM]
--pdf OUTPUT.pdf [--csv OUTPUT] [--set ...]</translation>
    </message>
    <message>
        <source>Karta vzdáleností k vytištění (jedna stránka A4): zbraň, střela, nastřelení,
podmínky, blízká a daleká nula (kde dráha protne záměrnou), přímý výstřel
(od kde do kde zůstane střela v zóně zásahu ± polovina průměru kolem záměrné)
a pro každou vzdálenost pokles, korekce v klicích, mil a MOA, rychlost,
energie (pod hranicí 16 J označená *) a snos při 1 m/s větru zboku.
Vstupy jako u trajectory (docs/trajectory.md).</source>
        <translation>A range card to print (one A4 page): the gun, the pellet, the zero, the
conditions, the near and far zero (where the path crosses the line of sight), the
point-blank range (from where to where the pellet stays within the kill zone,
± half its diameter about the line of sight) and per range the drop, the holdover in
clicks, mil and MOA, the velocity, the energy (below the 16 J limit marked *) and the
drift in 1 m/s of full crosswind. Inputs as for trajectory (docs/trajectory.md).</translation>
    </message>
    <message>
        <source>Výstřel, při kterém energie střely v hlavni přesáhne J joulů, skončí
hlášením (výchozí %1 J jako v okně výpočtu, nejvýše %2 J). Neberou ji
příkazy, které nestřílejí: %3.</source>
        <translation>A shot whose pellet&apos;s energy in the barrel goes beyond J joules stops
with a message (default %1 J as in the calculation window, at most %2 J).
Commands that do not shoot do not take it: %3.</translation>
    </message>
</context>
<context>
    <name>InputLabels</name>
    <message>
        <source>Ráže [mm]</source>
        <translation>Calibre [mm]</translation>
    </message>
    <message>
        <source>Hmotnost střely [g]</source>
        <translation>Pellet mass [g]</translation>
    </message>
    <message>
        <source>Délka hlavně [mm]</source>
        <translation>Barrel length [mm]</translation>
    </message>
    <message>
        <source>Koef. odporu [-]</source>
        <translation>Bore resistance [-]</translation>
    </message>
    <message>
        <source>Počáteční tlak [MPa]</source>
        <translation>Start pressure [MPa]</translation>
    </message>
    <message>
        <source>Hmotnost pístu [kg]</source>
        <translation>Piston mass [kg]</translation>
    </message>
    <message>
        <source>Průměr pístu [mm]</source>
        <translation>Piston diameter [mm]</translation>
    </message>
    <message>
        <source>Koeficient tření [-]</source>
        <translation>Friction coefficient [-]</translation>
    </message>
    <message>
        <source>Tloušťka těsnění [mm]</source>
        <translation>Seal thickness [mm]</translation>
    </message>
    <message>
        <source>Hmotnost pružiny [kg]</source>
        <translation>Spring mass [kg]</translation>
    </message>
    <message>
        <source>Minimální síla [N]</source>
        <translation>Preload force [N]</translation>
    </message>
    <message>
        <source>Maximální síla [N]</source>
        <translation>Cocked force [N]</translation>
    </message>
    <message>
        <source>Zdvih pružiny [mm]</source>
        <translation>Spring stroke [mm]</translation>
    </message>
    <message>
        <source>Adiabatický exponent [-]</source>
        <translation>Adiabatic index [-]</translation>
    </message>
    <message>
        <source>Atmosférický tlak [MPa]</source>
        <translation>Ambient pressure [MPa]</translation>
    </message>
    <message>
        <source>Krok výpočtu [ms]</source>
        <translation>Time step [ms]</translation>
    </message>
</context>
<context>
    <name>MessageCatalogue</name>
    <message>
        <source>seznam rychlostí</source>
        <translation>list of velocities</translation>
    </message>
    <message>
        <source>m/s i ft/s</source>
        <translation>m/s and ft/s</translation>
    </message>
    <message>
        <source>Jeden nebo více parametrů špatně zadány.</source>
        <translation>One or more parameters are not valid.</translation>
    </message>
    <message>
        <source>Dosaženo maximálního počtu kroků 10000. Zvětšete krok.</source>
        <translation>The limit of 10000 steps was reached. Use a larger time step.</translation>
    </message>
    <message>
        <source>Střela opustila hlaveň v prvním kroku. Zmenšete krok.</source>
        <translation>The pellet left the barrel in the first step. Use a smaller time step.</translation>
    </message>
    <message>
        <source>Soubor nenačten</source>
        <translation>File not loaded</translation>
    </message>
    <message>
        <source>Nejedná se o soubor s parametry</source>
        <translation>This is not a parameter file</translation>
    </message>
    <message>
        <source>Soubor neuložen</source>
        <translation>File not saved</translation>
    </message>
    <message>
        <source>Příliš mnoho dat v grafu</source>
        <translation>Too much data for the graph</translation>
    </message>
    <message>
        <source>Hmotnost střely není známa: soubor ji neuvádí, zadejte ji jako --chrono SOUBOR@GRAMY</source>
        <translation>Pellet mass unknown: the file does not give it; give it as --chrono FILE@GRAMS</translation>
    </message>
    <message>
        <source>Soubor chronografu je příliš velký (nejvýše 16 MiB)</source>
        <translation>The chronograph file is too large (16 MiB at most)</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: binární data, nejde o textový soubor</source>
        <translation>Chronograph file: line %1: binary data, not a text file</translation>
    </message>
    <message>
        <source>Soubor chronografu neobsahuje žádné výstřely</source>
        <translation>The chronograph file holds no shots</translation>
    </message>
    <message>
        <source>Soubor FIT je poškozený nebo neúplný (bajt %1)</source>
        <translation>The FIT file is damaged or incomplete (byte %1)</translation>
    </message>
    <message>
        <source>Soubor FIT je poškozený: nesouhlasí kontrolní součet (bajt %1)</source>
        <translation>The FIT file is damaged: its checksum does not match (byte %1)</translation>
    </message>
    <message>
        <source>Sešit chronografu (XLSX, XLS) je poškozený a nejde přečíst</source>
        <translation>The chronograph workbook (XLSX, XLS) is damaged and cannot be read</translation>
    </message>
    <message>
        <source>Sešit chronografu má příliš mnoho listů, řádků nebo buněk</source>
        <translation>The chronograph workbook has too many sheets, rows or cells</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: pod hlavičkou tabulky nejsou žádné výstřely</source>
        <translation>Chronograph file: line %1: no shots below the table header</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: chybí jednotka rychlosti</source>
        <translation>Chronograph file: line %1: the velocity unit is missing</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: neznámá jednotka rychlosti „%2“</source>
        <translation>Chronograph file: line %1: unknown velocity unit “%2”</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: chybí jednotka hmotnosti</source>
        <translation>Chronograph file: line %1: the weight unit is missing</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: neznámá jednotka hmotnosti „%2“</source>
        <translation>Chronograph file: line %1: unknown weight unit “%2”</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: tabulka nemá sloupec rychlosti V0</source>
        <translation>Chronograph file: line %1: the table has no V0 velocity column</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: rychlost „%2“ není číslo</source>
        <translation>Chronograph file: line %1: velocity “%2” is not a number</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: rychlost „%2“ není kladná</source>
        <translation>Chronograph file: line %1: velocity “%2” is not positive</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: rychlost „%2“ je nad %3 m/s, to není výstřel</source>
        <translation>Chronograph file: line %1: velocity “%2” is over %3 m/s, which is not a shot</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: hmotnost střely „%2“ není kladné číslo</source>
        <translation>Chronograph file: line %1: pellet weight “%2” is not a positive number</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Série nemohou určit %1 parametry: všechny mají stejnou hmotnost střely. Zadejte aspoň dvě série s různou hmotností střely.</source>
        <translation>The strings cannot determine %1 parameters: they all have the same pellet mass. Give at least two strings with different pellet masses.</translation>
    </message>
    <message>
        <source>Při žádné zkoušené hodnotě %1 nedoletěla střela k ústí.</source>
        <translation>The pellet did not reach the muzzle at any value of %1 tried.</translation>
    </message>
    <message>
        <source> S hodnotou zbraně: %1</source>
        <translation> With the gun’s own value: %1</translation>
    </message>
    <message>
        <source>%1 od %2 do %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>Žádná hodnota %1 nedá naměřenou rychlost série %2 (%3 m/s): model při %4 dává střele %5 g jen %6 až %7 m/s.</source>
        <translation>No value of %1 gives the measured velocity of string %2 (%3 m/s): with %4 the model gives the %5 g pellet only %6 to %7 m/s.</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: chybí jednotka vzdálenosti</source>
        <translation>Chronograph file: line %1: the distance unit is missing</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: neznámá jednotka vzdálenosti „%2“</source>
        <translation>Chronograph file: line %1: unknown distance unit “%2”</translation>
    </message>
    <message>
        <source>Teplota, tlak a vlhkost vzduchu nepopisují žádný vzduch</source>
        <translation>The temperature, pressure and humidity describe no air</translation>
    </message>
    <message>
        <source>Balistický koeficient musí být kladné číslo</source>
        <translation>The ballistic coefficient must be a positive number</translation>
    </message>
    <message>
        <source>Úsťová rychlost musí být kladné číslo</source>
        <translation>The muzzle velocity must be a positive number</translation>
    </message>
    <message>
        <source>Úsťová rychlost %1 m/s je nad rozsahem zákona odporu (nejvýše %2 m/s vůči vzduchu)</source>
        <translation>The muzzle velocity %1 m/s is beyond the drag law’s range (at most %2 m/s through the air)</translation>
    </message>
    <message>
        <source>Rychlost větru musí být číslo</source>
        <translation>The wind speed must be a number</translation>
    </message>
    <message>
        <source>Sklon záměrné %1° je mimo rozsah -%2 až %2°</source>
        <translation>The incline of the line of sight %1° is outside -%2 to %2°</translation>
    </message>
    <message>
        <source>Rozsah vzdáleností nemá žádný bod (OD:DO:KROK, 0 ≤ OD ≤ DO, KROK &gt; 0)</source>
        <translation>The range has no point (FROM:TO:STEP, 0 ≤ FROM ≤ TO, STEP &gt; 0)</translation>
    </message>
    <message>
        <source>Vzdálenost nastřelení musí být kladná a výška záměrné číslo</source>
        <translation>The zero range must be positive and the sight height a number</translation>
    </message>
    <message>
        <source>Žádný plochý náměr nedostane střelu na záměrnou ve vzdálenosti nastřelení %1 m</source>
        <translation>No flat bore angle brings the pellet onto the line of sight at the zero range of %1 m</translation>
    </message>
    <message>
        <source>Střela se zastavila nebo vyšla z rozsahu zákona odporu ve vzdálenosti %1 m, před koncem rozsahu</source>
        <translation>The pellet stalled or left the drag law’s range at %1 m, before the end of the range</translation>
    </message>
    <message>
        <source>Balistický koeficient potřebuje rychlosti naměřené aspoň ve dvou vzdálenostech</source>
        <translation>The ballistic coefficient needs velocities measured at two distances at least</translation>
    </message>
    <message>
        <source>Každá naměřená rychlost musí být kladné číslo</source>
        <translation>Every measured velocity must be a positive number</translation>
    </message>
    <message>
        <source>Každá další vzdálenost měření musí být dál než první (a žádná záporná)</source>
        <translation>Every further distance must be beyond the first (and none negative)</translation>
    </message>
    <message>
        <source>Rychlost %1 m/s je nad rozsahem zákona odporu (nejvýše %2 m/s)</source>
        <translation>The velocity %1 m/s is beyond the drag law’s range (at most %2 m/s)</translation>
    </message>
    <message>
        <source>Rychlost se vzdáleností neklesá: žádný balistický koeficient ji nepopíše</source>
        <translation>The velocity does not fall with distance: no ballistic coefficient describes it</translation>
    </message>
    <message>
        <source>Balistický koeficient vychází mimo rozsah %1 až %2 lb/in²</source>
        <translation>The ballistic coefficient comes out beyond the range %1 to %2 lb/in²</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“ je příliš velká (nejvýše 1 MiB)</source>
        <translation>The drag table “%1” is too large (1 MiB at most)</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“, řádek %2: binární data, nejde o textový soubor</source>
        <translation>The drag table “%1”, line %2: binary data, not a text file</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“ nemá aspoň dva body (Machovo číslo, součinitel odporu)</source>
        <translation>The drag table “%1” has fewer than two points (Mach number, drag coefficient)</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“, řádek %2: čekám dvě hodnoty, Machovo číslo a součinitel odporu: „%3“</source>
        <translation>The drag table “%1”, line %2: expected two values, the Mach number and the drag coefficient: “%3”</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“, řádek %2: „%3“ není číslo</source>
        <translation>The drag table “%1”, line %2: “%3” is not a number</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“, řádek %2: Machovo číslo „%3“ není od 0 do %4</source>
        <translation>The drag table “%1”, line %2: the Mach number “%3” is not from 0 to %4</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“, řádek %2: Machovo číslo „%3“ není větší než na předchozím bodu</source>
        <translation>The drag table “%1”, line %2: the Mach number “%3” is not above the previous point’s</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“, řádek %2: součinitel odporu „%3“ není kladné číslo</source>
        <translation>The drag table “%1”, line %2: the drag coefficient “%3” is not a positive number</translation>
    </message>
    <message>
        <source>Chybí úsťová rychlost: zadejte --velocity M/S, --chrono CHRONOGRAF nebo zbraň SOUBOR, jejíž výstřel ji dá</source>
        <translation>The muzzle velocity is missing: give --velocity M/S, --chrono CHRONOGRAPH or a gun FILE whose shot gives it</translation>
    </message>
    <message>
        <source>Chybí hmotnost střely: zadejte --mass GRAMY, zbraň SOUBOR nebo --chrono se souborem, který ji uvádí</source>
        <translation>The pellet mass is missing: give --mass GRAMS, a gun FILE or --chrono with a file that gives it</translation>
    </message>
    <message>
        <source>Tisk se nezdařil</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>objekt { }</source>
        <translation>an object { }</translation>
    </message>
    <message>
        <source>seznam [ ]</source>
        <translation>a list [ ]</translation>
    </message>
    <message>
        <source>text v uvozovkách</source>
        <translation>a text in quotes</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>celé číslo</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>true nebo false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>%1: sešit je příliš velký (nejvýše %2 MiB)</source>
        <translation>%1: the notebook is too large (at most %2 MiB)</translation>
    </message>
    <message>
        <source>%1: sešit je prázdný</source>
        <translation>%1: the notebook is empty</translation>
    </message>
    <message>
        <source>%1: sešit končí uprostřed zápisu (řádek %2, sloupec %3), soubor je neúplný</source>
        <translation>%1: the notebook ends in the middle of its text (line %2, column %3); the file is incomplete</translation>
    </message>
    <message>
        <source>%1: řádek %2, sloupec %3 (bajt %4): chyba v zápisu JSON u „%5“</source>
        <translation>%1: line %2, column %3 (byte %4): JSON syntax error at “%5”</translation>
    </message>
    <message>
        <source>%1: řádek %2, sloupec %3: číslo %4 je mimo rozsah čísel</source>
        <translation>%1: line %2, column %3: the number %4 is out of the range of numbers</translation>
    </message>
    <message>
        <source>%1: sešit je vnořený hlouběji než do %2 úrovní</source>
        <translation>%1: the notebook is nested deeper than %2 levels</translation>
    </message>
    <message>
        <source>%1: nejde o sešit Ferolky (chybí &quot;format&quot;: &quot;%2&quot;)</source>
        <translation>%1: not a Ferolka notebook (&quot;format&quot;: &quot;%2&quot; is missing)</translation>
    </message>
    <message>
        <source>%1: sešit neuvádí svou verzi (&quot;version&quot;)</source>
        <translation>%1: the notebook does not give its version (&quot;version&quot;)</translation>
    </message>
    <message>
        <source>%1: neplatná verze sešitu „%2“ (má být hlavní.vedlejší, například 1.0)</source>
        <translation>%1: invalid notebook version “%2” (must be major.minor, for example 1.0)</translation>
    </message>
    <message>
        <source>%1: sešit je ve verzi %2 z novější verze programu; tato verze čte sešity verze %3.x, otevřete jej novější verzí</source>
        <translation>%1: the notebook is of version %2, from a newer version of the program; this version reads notebooks of version %3.x, open it with a newer one</translation>
    </message>
    <message>
        <source>%1: %2 má být %3, je tam %4</source>
        <translation>%1: %2 must be %3, but is %4</translation>
    </message>
    <message>
        <source>%1: %2 = %3 je mimo rozsah: má být větší než %4 a nejvýše %5</source>
        <translation>%1: %2 = %3 is out of range: it must be above %4 and at most %5</translation>
    </message>
    <message>
        <source>%1: %2 = %3 je mimo rozsah %4 až %5</source>
        <translation>%1: %2 = %3 is out of the range %4 to %5</translation>
    </message>
    <message>
        <source>%1: %2 nezná hodnotu „%3“</source>
        <translation>%1: %2 does not know the value “%3”</translation>
    </message>
    <message>
        <source>%1: %2 má %3 položek, nejvýše smí %4</source>
        <translation>%1: %2 has %3 items, at most %4 are allowed</translation>
    </message>
    <message>
        <source>%1: %2 nemá žádnou položku, potřebuje aspoň jednu</source>
        <translation>%1: %2 has no item, it needs one at least</translation>
    </message>
    <message>
        <source>%1: %2 má %3 položek místo %4</source>
        <translation>%1: %2 has %3 items instead of %4</translation>
    </message>
    <message>
        <source>Katalog střel nemá žádnou střelu ráže %1 mm, jakou má zbraň (ráže katalogu vypíše příkaz pellets)</source>
        <translation>The pellet catalogue has no pellet of the gun’s calibre, %1 mm (the pellets command lists the catalogue)</translation>
    </message>
    <message>
        <source>Katalog střel nemá střelu „%1“ (názvy vypíše příkaz pellets)</source>
        <translation>The pellet catalogue has no pellet “%1” (the pellets command lists the names)</translation>
    </message>
    <message>
        <source>Střela „%1“ nemá v katalogu balistický koeficient: zadejte --bc BC (příkaz bc ho určí z rychlostí naměřených ve dvou vzdálenostech)</source>
        <translation>The catalogue gives no ballistic coefficient for the pellet “%1”: give --bc BC (the bc command finds it from velocities measured at two distances)</translation>
    </message>
    <message>
        <source>Chybí balistický koeficient: zadejte --bc BC nebo --pellet NÁZEV střely z katalogu, která ho má (příkaz bc ho určí z rychlostí naměřených ve dvou vzdálenostech)</source>
        <translation>The ballistic coefficient is missing: give --bc BC or --pellet NAME of a catalogue pellet that has one (the bc command finds it from velocities measured at two distances)</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: víc než %2 výstřelů v jedné sérii</source>
        <translation>Chronograph file: line %1: more than %2 shots in one string</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: hmotnost střely „%2“ je nad %3 g</source>
        <translation>Chronograph file: line %1: the pellet weight “%2” is above %3 g</translation>
    </message>
    <message>
        <source>Hmotnost střely %1 g musí být kladná a nejvýše %2 g</source>
        <translation>The pellet mass of %1 g must be positive and at most %2 g</translation>
    </message>
    <message>
        <source>Rychlost %1 m/s ve vzdálenosti %2 m nedá žádný balistický koeficient: nejblíž je %3 m/s (rozdíl %4 m/s)</source>
        <translation>No ballistic coefficient gives %1 m/s at %2 m: the closest is %3 m/s (a miss of %4 m/s)</translation>
    </message>
    <message>
        <source>soubor neexistuje</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>je to složka</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>chybí oprávnění ke čtení</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>není to obyčejný soubor (roura nebo zařízení)</source>
        <translation>not a regular file (a pipe or a device)</translation>
    </message>
    <message>
        <source>chyba při čtení</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“: %2</source>
        <translation>The drag table “%1”: %2</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: sloupec „%2“ měří dál než %3 m</source>
        <translation>Chronograph file: line %1: the column “%2” measures farther than %3 m</translation>
    </message>
    <message>
        <source>Příliš mnoho vzdáleností (nejvýše %1)</source>
        <translation>Too many ranges (at most %1)</translation>
    </message>
    <message>
        <source>Vzdálenost %1 m přesahuje %2 m</source>
        <translation>The range %1 m is beyond %2 m</translation>
    </message>
    <message>
        <source>Vzdálenost nastřelení %1 m přesahuje %2 m</source>
        <translation>The zero range %1 m is beyond %2 m</translation>
    </message>
    <message>
        <source>Vzdálenost měření %1 m přesahuje %2 m</source>
        <translation>The measuring distance %1 m is beyond %2 m</translation>
    </message>
    <message>
        <source>Rozsah vzdáleností %1:%2:%3 je příliš dlouhý (nejvýše %4 bodů)</source>
        <translation>The range %1:%2:%3 is too long (at most %4 points)</translation>
    </message>
    <message>
        <source>Výška záměrné %1 m je mimo rozsah -%2 až %2 m</source>
        <translation>The sight height %1 m is outside -%2 to %2 m</translation>
    </message>
    <message>
        <source>Soubor chronografu: řádek %1: víc než %2 sérií v jednom souboru</source>
        <translation>Chronograph file: line %1: more than %2 series in one file</translation>
    </message>
    <message>
        <source>Karta chronografu: víc než %1 sérií</source>
        <translation>Chronograph card: more than %1 series</translation>
    </message>
    <message>
        <source>Tabulka odporu „%1“, řádek %2: hlavička souboru .drg má mít šest polí „CFM, název, hmotnost kg, průměr m, délka m, zdroj“: „%3“</source>
        <translation>The drag table “%1”, line %2: a .drg header has six cells “CFM, name, mass kg, diameter m, length m, source”: “%3”</translation>
    </message>
    <message>
        <source>Chybí hmotnost ukládané střely: zadejte --mass GRAMY, nebo soubor chronografu, který ji uvádí</source>
        <translation>The mass of the pellet to save is missing: give --mass GRAMS, or a chronograph file that states it</translation>
    </message>
    <message>
        <source>BC zákona z tabulky nelze uložit do katalogu střel (zná G1, G7 a const)</source>
        <translation>A BC of a table’s law cannot be saved in the pellet catalogue (it knows G1, G7 and const)</translation>
    </message>
    <message>
        <source>Nevím, kam uložit vlastní katalog střel: není nastaveno HOME ani XDG_DATA_HOME</source>
        <translation>Nowhere to save the own pellet catalogue: neither HOME nor XDG_DATA_HOME is set</translation>
    </message>
    <message>
        <source>Sešity chronografu (XLSX, XLS) tato verze programu nečte; uložte sešit jako CSV</source>
        <translation>This build of the program reads no chronograph workbooks (XLSX, XLS); save the workbook as CSV</translation>
    </message>
    <message>
        <source>Dosažena maximální energie střely %1 J.</source>
        <translation>The muzzle energy limit of %1 J was reached.</translation>
    </message>
    <message>
        <source>Údaje dráhy střely musí být čísla</source>
        <translation>The flight’s inputs must be numbers</translation>
    </message>
</context>
<context>
    <name>PelletChoiceRows</name>
    <message>
        <source>Střela</source>
        <translation>Pellet</translation>
    </message>
    <message>
        <source>Hmotnost [g]</source>
        <translation>Mass [g]</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>Úsťová rychlost [m/s]</source>
        <translation>Muzzle velocity [m/s]</translation>
    </message>
    <message>
        <source>Úsťová energie [J]</source>
        <translation>Muzzle energy [J]</translation>
    </message>
    <message>
        <source>Pokles na %1 m [mm]</source>
        <translation>Drop at %1 m [mm]</translation>
    </message>
    <message>
        <source>Rychlost na %1 m [m/s]</source>
        <translation>Velocity at %1 m [m/s]</translation>
    </message>
    <message>
        <source>Energie na %1 m [J]</source>
        <translation>Energy at %1 m [J]</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>PelletDialog</name>
    <message>
        <source>Střela z katalogu</source>
        <translation>Pellet from Catalogue</translation>
    </message>
    <message>
        <source>&amp;Ráže:</source>
        <translation>&amp;Calibre:</translation>
    </message>
    <message>
        <source>Ráže</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Střely z katalogu</source>
        <translation>Pellets of the catalogue</translation>
    </message>
    <message>
        <source>Chyby katalogu</source>
        <translation>Catalogue problems</translation>
    </message>
    <message>
        <source>Všechny ráže</source>
        <translation>All calibres</translation>
    </message>
</context>
<context>
    <name>PelletTexts</name>
    <message>
        <source>ráže</source>
        <translation>calibre</translation>
    </message>
    <message>
        <source>hmotnost</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>pole</source>
        <translation>field</translation>
    </message>
    <message>
        <source>Katalog střel: soubor je příliš velký (nejvýše 4 MiB)</source>
        <translation>Pellet catalogue: the file is too large (4 MiB at most)</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: binární data, nejde o textový soubor</source>
        <translation>Pellet catalogue: line %1: binary data, not a text file</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: chybí pole, řádek má mít šest polí name,calibre_mm,mass_g,bc,drag,source: „%2“</source>
        <translation>Pellet catalogue: line %1: fields missing, a line has six fields name,calibre_mm,mass_g,bc,drag,source: “%2”</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: příliš mnoho polí, řádek má mít šest polí (čárku v textu dejte do uvozovek): „%2“</source>
        <translation>Pellet catalogue: line %1: too many fields, a line has six fields (put a comma inside a text in quotes): “%2”</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: neuzavřené uvozovky: „%2“</source>
        <translation>Pellet catalogue: line %1: quotes not closed: “%2”</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: chybí název střely</source>
        <translation>Pellet catalogue: line %1: the pellet’s name is missing</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: %3 „%2“ není číslo (s desetinnou tečkou)</source>
        <translation>Pellet catalogue: line %1: %3 “%2” is not a number (with a decimal point)</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: %3 „%2“ není kladné číslo</source>
        <translation>Pellet catalogue: line %1: %3 “%2” is not a positive number</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: zákon odporu „%2“ bez BC</source>
        <translation>Pellet catalogue: line %1: a drag law “%2” without a BC</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: střela „%2“ už je na řádku %3</source>
        <translation>Pellet catalogue: line %1: the pellet “%2” is already on line %3</translation>
    </message>
    <message>
        <source>Střela</source>
        <translation>Pellet</translation>
    </message>
    <message>
        <source>Ráže [mm]</source>
        <translation>Calibre [mm]</translation>
    </message>
    <message>
        <source>Hmotnost [g]</source>
        <translation>Mass [g]</translation>
    </message>
    <message>
        <source>Hmotnost [gr]</source>
        <translation>Mass [gr]</translation>
    </message>
    <message>
        <source>Zdroj</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: hmotnost „%2“ je nad %3 g</source>
        <translation>Pellet catalogue: line %1: the mass “%2” is above %3 g</translation>
    </message>
    <message>
        <source>Katalog střel: %1</source>
        <translation>Pellet catalogue: %1</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: neznámý zákon odporu „%2“ (známé: G1, G7, const, GA, unstated)</source>
        <translation>Pellet catalogue: line %1: unknown drag law “%2” (known: G1, G7, const, GA, unstated)</translation>
    </message>
    <message>
        <source>Katalog střel: řádek %1: BC „%2“ bez zákona odporu, ke kterému patří (G1, G7, const, GA, nebo unstated, když ho zdroj neuvádí)</source>
        <translation>Pellet catalogue: line %1: a BC “%2” without the drag law it belongs to (G1, G7, const, GA, or unstated when the source names none)</translation>
    </message>
    <message>
        <source>GA, počítáno jako G1</source>
        <translation>GA, used as G1</translation>
    </message>
    <message>
        <source>G1, zákon neuveden</source>
        <translation>G1, law not stated</translation>
    </message>
    <message>
        <source>Střela „%1“ přidána do vlastního katalogu %2</source>
        <translation>Pellet “%1” added to the own catalogue %2</translation>
    </message>
    <message>
        <source>Střela „%1“ ve vlastním katalogu %2 nahrazena</source>
        <translation>Pellet “%1” replaced in the own catalogue %2</translation>
    </message>
    <message>
        <source>Střelu „%1“ nelze uložit: %2</source>
        <translation>The pellet “%1” cannot be saved: %2</translation>
    </message>
    <message>
        <source>Střela „%1“ neuložena, vlastní katalog je třeba opravit: %2</source>
        <translation>The pellet “%1” was not saved, the own catalogue needs mending first: %2</translation>
    </message>
    <message>
        <source>Střela „%1“ neuložena: vlastní katalog nelze zapsat.</source>
        <translation>The pellet “%1” was not saved: the own catalogue cannot be written.</translation>
    </message>
</context>
<context>
    <name>PelletsCommand</name>
    <message>
        <source>Zbraň: %1, ráže %2 mm; nastřeleno na %3 m, záměrná %4 mm
</source>
        <translation>Gun: %1, calibre %2 mm; zeroed at %3 m, sight %4 mm
</translation>
    </message>
</context>
<context>
    <name>PlotModule</name>
    <message>
        <source>Obrázek nelze nakreslit: modul kreslení %1 nelze načíst (%2).</source>
        <translation>Cannot draw the picture: the drawing module %1 cannot be loaded (%2).</translation>
    </message>
    <message>
        <source>Obrázek nelze nakreslit: modul kreslení %1 nelze načíst.</source>
        <translation>Cannot draw the picture: the drawing module %1 cannot be loaded.</translation>
    </message>
    <message>
        <source>Obrázek nelze nakreslit: modul kreslení %1 má verzi %2, ferolka-cli potřebuje verzi %3.</source>
        <translation>Cannot draw the picture: the drawing module %1 is version %2, ferolka-cli needs version %3.</translation>
    </message>
    <message>
        <source>Obrázek nelze nakreslit: modul kreslení %1 selhal (chyba %2).</source>
        <translation>Cannot draw the picture: the drawing module %1 failed (error %2).</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>neznámá volba „%1“</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>zadejte nejvýše jeden soubor, ne %1</source>
        <translation>give one file at most, not %1</translation>
    </message>
    <message>
        <source>prázdný název souboru</source>
        <translation>empty file name</translation>
    </message>
    <message>
        <source>Použití:
  ferolka [SOUBOR]
  ferolka --help
  ferolka --version

Spustí program Ferolka (vnitřní balistika vzduchovky). Se SOUBOREM otevře
okno výpočtu a načte do něj parametry ze zprávy SOUBOR stejně jako tlačítko
„Načti“, se stejnými hlášeními. Sešit ladění (SOUBOR.ferolka) otevře v okně
ladění stejně jako „Otevřít sešit…“.

  -h, --help   Vypíše tuto nápovědu.
  --version    Vypíše verzi programu.

Volby knihovny Qt (například -platform nebo -style) se předají Qt.
Výpočet bez oken dělá ferolka-cli.
</source>
        <translation>Usage:
  ferolka [FILE]
  ferolka --help
  ferolka --version

Starts Ferolka (internal ballistics of a spring-piston air gun). With FILE it opens
the calculation window and loads the parameters of the report FILE into it, as the
“Load” button does, with the same messages. A tuning notebook (FILE.ferolka) it opens
in the tuning window, as “Open Notebook…” does.

  -h, --help   Prints this help.
  --version    Prints the program’s version.

Qt options (such as -platform or -style) are passed on to Qt.
ferolka-cli does the calculation without windows.
</translation>
    </message>
</context>
<context>
    <name>ProgramWindows</name>
    <message>
        <source>Obnovit</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Zahodit</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Ferolka minule neskončila řádně a okno Ladění mělo neuložené změny. Obnovit je?</source>
        <translation>Ferolka did not end properly last time, and the tuning window had unsaved changes. Restore them?</translation>
    </message>
</context>
<context>
    <name>RangeCard</name>
    <message>
        <source>Vítr zezadu</source>
        <translation>Tail wind</translation>
    </message>
    <message>
        <source>Sklon záměrné</source>
        <translation>Incline of the line of sight</translation>
    </message>
    <message>
        <source>Vlhkost</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Karta vzdáleností</source>
        <translation>Range card</translation>
    </message>
    <message>
        <source>Zbraň</source>
        <translation>Gun</translation>
    </message>
    <message>
        <source>Střela</source>
        <translation>Pellet</translation>
    </message>
    <message>
        <source>Úsťová rychlost</source>
        <translation>Muzzle velocity</translation>
    </message>
    <message>
        <source>Hmotnost střely</source>
        <translation>Pellet mass</translation>
    </message>
    <message>
        <source>Nastřelení</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Záměrná nad osou hlavně</source>
        <translation>Line of sight above the bore</translation>
    </message>
    <message>
        <source>Klik</source>
        <translation>Click</translation>
    </message>
    <message>
        <source> na 100 m</source>
        <translation> at 100 m</translation>
    </message>
    <message>
        <source>Vítr zleva</source>
        <translation>Wind from the left</translation>
    </message>
    <message>
        <source>Teplota</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Tlak</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Blízká nula</source>
        <translation>Near zero</translation>
    </message>
    <message>
        <source>Daleká nula</source>
        <translation>Far zero</translation>
    </message>
    <message>
        <source>Přímý výstřel (zóna %1 mm)</source>
        <translation>Point-blank range (zone %1 mm)</translation>
    </message>
    <message>
        <source>Vzdálenost [m]</source>
        <translation>Range [m]</translation>
    </message>
    <message>
        <source>Pokles [mm]</source>
        <translation>Drop [mm]</translation>
    </message>
    <message>
        <source>Korekce [kliky]</source>
        <translation>Holdover [clicks]</translation>
    </message>
    <message>
        <source>Korekce [mil]</source>
        <translation>Holdover [mil]</translation>
    </message>
    <message>
        <source>Korekce [MOA]</source>
        <translation>Holdover [MOA]</translation>
    </message>
    <message>
        <source>Rychlost [m/s]</source>
        <translation>Velocity [m/s]</translation>
    </message>
    <message>
        <source>Energie [J]</source>
        <translation>Energy [J]</translation>
    </message>
    <message>
        <source>Snos na 1 m/s [mm]</source>
        <translation>Drift per 1 m/s [mm]</translation>
    </message>
    <message>
        <source>* energie pod hranicí %1 J. Korekce nahoru kladná, snos doprava kladný.</source>
        <translation>* energy below the %1 J limit. Holdover up positive, drift to the right positive.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Dráha střely chybí: zákon odporu %1 je tabulka, kterou sešit nenese.</source>
        <translation>No trajectory: the drag law %1 is a table the notebook does not hold.</translation>
    </message>
    <message>
        <source>Dráha střely chybí: rychlost má být ze série, sešit žádnou nemá.</source>
        <translation>No trajectory: its velocity should come from a string and the notebook has none.</translation>
    </message>
    <message>
        <source>Dráha střely chybí: %1</source>
        <translation>No trajectory: %1</translation>
    </message>
    <message>
        <source>Výsledky záložek Závislost, Cíl a Rozptyl sešit neuchovává, zpráva je proto neuvádí.</source>
        <translation>A notebook does not keep the results of the Sweep, Target and Spread tabs, so the report does not show them.</translation>
    </message>
    <message>
        <source>Přizpůsobení a dráhu střely zpráva ukazuje tabulkou, bez jejich grafů.</source>
        <translation>The report shows the fits and the trajectory as tables, without their graphs.</translation>
    </message>
    <message>
        <source>Zpráva ukáže nejvýše %1 sérií z chronografu, ne %2</source>
        <translation>A report shows at most %1 chronograph strings, not %2</translation>
    </message>
    <message>
        <source>Série „%1“ má %2 výstřelů, zpráva ukáže nejvýše %3 výstřelů série</source>
        <translation>The string “%1” has %2 shots; a report shows at most %3 shots of a string</translation>
    </message>
</context>
<context>
    <name>ReportSections</name>
    <message>
        <source>Série z chronografu: %1</source>
        <translation>Chronograph string: %1</translation>
    </message>
    <message>
        <source>Hmotnost střely</source>
        <translation>Pellet mass</translation>
    </message>
    <message>
        <source>Uložené výstřely</source>
        <translation>Kept shots</translation>
    </message>
    <message>
        <source>Rozdíl</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Přizpůsobení modelu sériím</source>
        <translation>Model fitted to the strings</translation>
    </message>
    <message>
        <source>Dráha střely</source>
        <translation>Trajectory</translation>
    </message>
    <message>
        <source>Úsťová rychlost %1 m/s, střela %2 g, BC %3 (%4), nastřelení na %5 m, záměrná %6 mm nad osou hlavně.</source>
        <translation>Muzzle velocity %1 m/s, pellet %2 g, BC %3 (%4), zeroed at %5 m, line of sight %6 mm above the bore.</translation>
    </message>
    <message>
        <source>Co zpráva neuvádí</source>
        <translation>Left out</translation>
    </message>
    <message>
        <source>Ladicí žebřík</source>
        <translation>Tuning ladder</translation>
    </message>
    <message>
        <source>vítr %1 m/s od %2 h</source>
        <translation>wind %1 m/s from %2 o&apos;clock</translation>
    </message>
    <message>
        <source>sklon záměrné %1°</source>
        <translation>incline of the line of sight %1°</translation>
    </message>
    <message>
        <source>nadmořská výška %1 m</source>
        <translation>altitude %1 m</translation>
    </message>
    <message>
        <source>vlhkost %1 %</source>
        <translation>humidity %1 %</translation>
    </message>
    <message>
        <source>Podmínky: %1.</source>
        <translation>Conditions: %1.</translation>
    </message>
</context>
<context>
    <name>ShotAxes</name>
    <message>
        <source>Čas [ms]</source>
        <translation>Time [ms]</translation>
    </message>
    <message>
        <source>Dráha střely [mm]</source>
        <translation>Pellet travel [mm]</translation>
    </message>
    <message>
        <source>Rychlost střely [m/s]</source>
        <translation>Pellet velocity [m/s]</translation>
    </message>
    <message>
        <source>Rychlost pístu [m/s]</source>
        <translation>Piston velocity [m/s]</translation>
    </message>
    <message>
        <source>Dráha pístu [mm]</source>
        <translation>Piston travel [mm]</translation>
    </message>
    <message>
        <source>Tlak ve válci [MPa]</source>
        <translation>Cylinder pressure [MPa]</translation>
    </message>
    <message>
        <source>Teplota vzduchu [K]</source>
        <translation>Air temperature [K]</translation>
    </message>
</context>
<context>
    <name>ShotReport</name>
    <message>
        <source>Výpočet výstřelu: %1</source>
        <translation>Shot calculation: %1</translation>
    </message>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Vstupní hodnoty</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Podrobnosti</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>%1 v závislosti na veličině %2</source>
        <translation>%1 against %2</translation>
    </message>
</context>
<context>
    <name>SolveCommand</name>
    <message>
        <source>Rychlost střely</source>
        <translation>Muzzle velocity</translation>
    </message>
    <message>
        <source>rychlost střely</source>
        <translation>muzzle velocity</translation>
    </message>
    <message>
        <source>Energie střely</source>
        <translation>Muzzle energy</translation>
    </message>
    <message>
        <source>energie střely</source>
        <translation>muzzle energy</translation>
    </message>
    <message>
        <source>Účinnost</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>účinnost</source>
        <translation>efficiency</translation>
    </message>
    <message>
        <source>V intervalu %1 = %2 až %3 cíl nenalezen: %4 je tam %5 až %6 %7, cíl %8 %7 leží mimo.</source>
        <translation>No target in the range %1 = %2 to %3: the %4 there is %5 to %6 %7, the target of %8 %7 lies outside.</translation>
    </message>
    <message>
        <source> (cíl %1 %2)</source>
        <translation> (target %1 %2)</translation>
    </message>
    <message>
        <source> Cíl leží ve skoku výsledku (výpočet s pevným krokem): těsně vedle, při %1 = %2, je %3 %4 %5. Menší krok výpočtu skok zmenší.</source>
        <translation> The target lies in a jump of the result (a fixed time step): just beside it, at %1 = %2, the %3 is %4 %5. A smaller time step makes the jump smaller.</translation>
    </message>
    <message>
        <source> (nejvyšší v intervalu %1 až %2)</source>
        <translation> (highest in the range %1 to %2)</translation>
    </message>
    <message>
        <source> Nejvyšší hodnota leží u kraje intervalu; maximum může být i za ním.</source>
        <translation> The highest value lies at an end of the range; the maximum may lie beyond it.</translation>
    </message>
</context>
<context>
    <name>SpreadCommand</name>
    <message>
        <source> Výstřelů: %1, k ústí doletělo %2 (semínko %3)
</source>
        <translation> Shots: %1, reached the muzzle: %2 (seed %3)
</translation>
    </message>
    <message>
        <source> Ukončeno hlášením (%1×): %2
</source>
        <translation> Ended with a message (%1×): %2
</translation>
    </message>
    <message>
        <source> Nad %4 J: %1 z %2 (%3 %)
</source>
        <translation> Over %4 J: %1 of %2 (%3 %)
</translation>
    </message>
</context>
<context>
    <name>SpreadTab</name>
    <message>
        <source>&amp;Směrodatné odchylky parametrů [%]:</source>
        <translation>&amp;Standard deviations of the parameters [%]:</translation>
    </message>
    <message>
        <source>Směrodatné odchylky parametrů</source>
        <translation>Standard deviations of the parameters</translation>
    </message>
    <message>
        <source>Počet &amp;výstřelů:</source>
        <translation>N&amp;umber of shots:</translation>
    </message>
    <message>
        <source>S&amp;emínko:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Vys&amp;třelit sérii</source>
        <translation>Shoot the s&amp;tring</translation>
    </message>
    <message>
        <source>Statistika série</source>
        <translation>String statistics</translation>
    </message>
    <message>
        <source>Podíl výstřelů nad limitem</source>
        <translation>Share of shots over the limit</translation>
    </message>
    <message>
        <source>Uložit o&amp;brázek…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Uložit obrázek série</source>
        <translation>Save the string picture</translation>
    </message>
    <message>
        <source>&amp;Kopírovat tabulku</source>
        <translation>Cop&amp;y table</translation>
    </message>
    <message>
        <source>Kopírovat tabulku série</source>
        <translation>Copy the string table</translation>
    </message>
    <message>
        <source>Uložit &amp;CSV…</source>
        <translation>Save CS&amp;V…</translation>
    </message>
    <message>
        <source>Uložit CSV série</source>
        <translation>Save the string as CSV</translation>
    </message>
    <message>
        <source>Histogram rychlostí</source>
        <translation>Velocity histogram</translation>
    </message>
    <message>
        <source>Počet výstřelů série v každém pásmu úsťové rychlosti.</source>
        <translation>The number of shots of the string in each band of muzzle velocity.</translation>
    </message>
</context>
<context>
    <name>SummaryLines</name>
    <message>
        <source> Počet kroků:        %1 </source>
        <translation> Steps:                   %1 </translation>
    </message>
    <message>
        <source> Maximální tlak:      %1  MPa</source>
        <translation> Peak pressure:        %1  MPa</translation>
    </message>
    <message>
        <source> Max. rychlost pístu: %1  m/s</source>
        <translation> Peak piston speed:   %1  m/s</translation>
    </message>
    <message>
        <source> Max. teplota:         %1  K</source>
        <translation> Peak temperature:    %1  K</translation>
    </message>
    <message>
        <source> Rychlost střely:   %1  m/s</source>
        <translation> Muzzle velocity:    %1  m/s</translation>
    </message>
    <message>
        <source> Energie střely:      %1  J</source>
        <translation> Muzzle energy:        %1  J</translation>
    </message>
</context>
<context>
    <name>SweepRows</name>
    <message>
        <source>Rychlost [m/s]</source>
        <translation>Velocity [m/s]</translation>
    </message>
    <message>
        <source>Energie [J]</source>
        <translation>Energy [J]</translation>
    </message>
    <message>
        <source>Max. tlak [MPa]</source>
        <translation>Peak pressure [MPa]</translation>
    </message>
    <message>
        <source>Kroků</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Účinnost [%]</source>
        <translation>Efficiency [%]</translation>
    </message>
    <message>
        <source>Hlášení</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>SweepTab</name>
    <message>
        <source>&amp;Parametr:</source>
        <translation>&amp;Parameter:</translation>
    </message>
    <message>
        <source>&amp;Od:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Do:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Po&amp;čet bodů:</source>
        <translation>Po&amp;ints:</translation>
    </message>
    <message>
        <source>&amp;Výsledek:</source>
        <translation>&amp;Result:</translation>
    </message>
    <message>
        <source>Dr&amp;uhý parametr (mapa energie)</source>
        <translation>Second paramet&amp;er (energy map)</translation>
    </message>
    <message>
        <source>Dru&amp;hý parametr:</source>
        <translation>Second parame&amp;ter:</translation>
    </message>
    <message>
        <source>O&amp;d:</source>
        <translation>Fro&amp;m:</translation>
    </message>
    <message>
        <source>D&amp;o:</source>
        <translation>T&amp;o:</translation>
    </message>
    <message>
        <source>Poče&amp;t bodů:</source>
        <translation>Poi&amp;nts:</translation>
    </message>
    <message>
        <source>&amp;Spočítat průběh</source>
        <translation>&amp;Run sweep</translation>
    </message>
    <message>
        <source>Posu&amp;vník parametru:</source>
        <translation>Parameter sli&amp;der:</translation>
    </message>
    <message>
        <source>Výsledky výstřelu u posuvníku</source>
        <translation>Results of the shot at the slider</translation>
    </message>
    <message>
        <source>Odečet z grafu</source>
        <translation>Reading from the graph</translation>
    </message>
    <message>
        <source>Uložit o&amp;brázek…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Uložit obrázek průběhu</source>
        <translation>Save the sweep picture</translation>
    </message>
    <message>
        <source>&amp;Kopírovat tabulku</source>
        <translation>Cop&amp;y table</translation>
    </message>
    <message>
        <source>Kopírovat tabulku průběhu</source>
        <translation>Copy the sweep table</translation>
    </message>
    <message>
        <source>Uložit &amp;CSV…</source>
        <translation>Save CS&amp;V…</translation>
    </message>
    <message>
        <source>Uložit CSV průběhu</source>
        <translation>Save the sweep as CSV</translation>
    </message>
    <message>
        <source>Graf závislosti</source>
        <translation>Sweep graph</translation>
    </message>
    <message>
        <source>Výsledek výstřelu v závislosti na zvoleném parametru; mezera znamená výstřel bez výsledku, svislá čárkovaná čára současnou hodnotu.</source>
        <translation>The shot’s result against the chosen parameter; a gap is a shot without a result, the dashed vertical line the current value.</translation>
    </message>
</context>
<context>
    <name>TargetTab</name>
    <message>
        <source>&amp;Parametr:</source>
        <translation>&amp;Parameter:</translation>
    </message>
    <message>
        <source>&amp;Od:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Do:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Cíl</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>&amp;Energie [J]:</source>
        <translation>&amp;Energy [J]:</translation>
    </message>
    <message>
        <source>Cílová energie [J]</source>
        <translation>Target energy [J]</translation>
    </message>
    <message>
        <source>R&amp;ychlost [m/s]:</source>
        <translation>&amp;Velocity [m/s]:</translation>
    </message>
    <message>
        <source>Cílová rychlost [m/s]</source>
        <translation>Target velocity [m/s]</translation>
    </message>
    <message>
        <source>&amp;Zákonný limit s rezervou:</source>
        <translation>Le&amp;gal limit less a margin:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Rezerva pod limitem v procentech</source>
        <translation>Margin below the limit in per cent</translation>
    </message>
    <message>
        <source>&amp;Nejvyšší:</source>
        <translation>&amp;Highest:</translation>
    </message>
    <message>
        <source>Nejvyšší hodnota čeho</source>
        <translation>Highest value of</translation>
    </message>
    <message>
        <source>rychlost střely</source>
        <translation>muzzle velocity</translation>
    </message>
    <message>
        <source>energie střely</source>
        <translation>muzzle energy</translation>
    </message>
    <message>
        <source>účinnost</source>
        <translation>efficiency</translation>
    </message>
    <message>
        <source>&amp;Vypočítat</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>Po&amp;užít</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>Výsledek hledání</source>
        <translation>Search result</translation>
    </message>
    <message>
        <source>Graf hledání</source>
        <translation>Search chart</translation>
    </message>
    <message>
        <source>Hledaný výsledek v závislosti na parametru v zadaném intervalu, vodorovná čára cíl, svislá čárkovaná čára nalezená hodnota.</source>
        <translation>The searched result against the input over the given interval; the horizontal line is the target, the vertical dashed line the value found.</translation>
    </message>
</context>
<context>
    <name>Tladeni</name>
    <message>
        <source>Zbraň, se kterou okno počítá</source>
        <translation>The gun this window works on</translation>
    </message>
    <message>
        <source>Pře&amp;vzít</source>
        <translation>&amp;Take over</translation>
    </message>
    <message>
        <source>Převzít parametry z okna výpočtu</source>
        <translation>Take the parameters from the calculation window</translation>
    </message>
    <message>
        <source>&amp;Limit:</source>
        <translation>&amp;Limit:</translation>
    </message>
    <message>
        <source>Zákonný limit energie</source>
        <translation>Legal energy limit</translation>
    </message>
    <message>
        <source>Průběh výpočtu</source>
        <translation>Calculation progress</translation>
    </message>
    <message>
        <source>Úlohy ladění</source>
        <translation>Tuning tasks</translation>
    </message>
    <message>
        <source>&amp;Závislost</source>
        <translation>&amp;Sweep</translation>
    </message>
    <message>
        <source>Rychlost střely [m/s]</source>
        <translation>Pellet velocity [m/s]</translation>
    </message>
    <message>
        <source>Energie střely [J]</source>
        <translation>Muzzle energy [J]</translation>
    </message>
    <message>
        <source>Maximální tlak [MPa]</source>
        <translation>Peak pressure [MPa]</translation>
    </message>
    <message>
        <source>Max. rychlost pístu [m/s]</source>
        <translation>Peak piston velocity [m/s]</translation>
    </message>
    <message>
        <source>Max. teplota [K]</source>
        <translation>Peak temperature [K]</translation>
    </message>
    <message>
        <source>Účinnost [%]</source>
        <translation>Efficiency [%]</translation>
    </message>
    <message>
        <source>&amp;Cíl</source>
        <translation>T&amp;arget</translation>
    </message>
    <message>
        <source>&amp;Porovnání</source>
        <translation>&amp;Comparison</translation>
    </message>
    <message>
        <source>&amp;Rozptyl</source>
        <translation>S&amp;pread</translation>
    </message>
    <message>
        <source>C&amp;hronograf</source>
        <translation>C&amp;hronograph</translation>
    </message>
    <message>
        <source>Německo, značka F</source>
        <translation>Germany, F mark</translation>
    </message>
    <message>
        <source>Spojené království, pistole (6 ft·lbf)</source>
        <translation>United Kingdom, pistol (6 ft·lbf)</translation>
    </message>
    <message>
        <source>Česko, bez zbrojního průkazu</source>
        <translation>Czechia, without a firearms licence</translation>
    </message>
    <message>
        <source>Parametr</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Sm. odchylka</source>
        <translation>Std. dev.</translation>
    </message>
    <message>
        <source>Směrodatná odchylka: %1</source>
        <translation>Standard deviation: %1</translation>
    </message>
    <message>
        <source>Výstřelů</source>
        <translation>Shots</translation>
    </message>
    <message>
        <source>Závislost</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Porovnání</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Rozptyl</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Zbraň: %1 – ráže %2 mm, střela %3 g</source>
        <translation>Gun: %1 – calibre %2 mm, pellet %3 g</translation>
    </message>
    <message>
        <source>(bez názvu)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Energie střely [J] – %1</source>
        <translation>Muzzle energy [J] – %1</translation>
    </message>
    <message>
        <source>výstřel ukončen jiným hlášením</source>
        <translation>shot ended with another message</translation>
    </message>
    <message>
        <source>limit %1 J</source>
        <translation>limit %1 J</translation>
    </message>
    <message>
        <source>%1 v závislosti na parametru %2; mezera znamená výstřel bez výsledku, svislá čárkovaná čára současnou hodnotu.</source>
        <translation>%1 against %2; a gap is a shot without a result, the dashed vertical line the current value.</translation>
    </message>
    <message>
        <source>bez výsledku – %1</source>
        <translation>no result – %1</translation>
    </message>
    <message>
        <source>Rychlost střely: %1 m/s
Energie střely: %2 J
Maximální tlak: %3 MPa
Max. teplota: %4 K
Účinnost: %5 %</source>
        <translation>Muzzle velocity: %1 m/s
Muzzle energy: %2 J
Peak pressure: %3 MPa
Peak temperature: %4 K
Efficiency: %5 %</translation>
    </message>
    <message>
        <source>Bez výsledku: %1</source>
        <translation>No result: %1</translation>
    </message>
    <message>
        <source>energie %1 J</source>
        <translation>energy %1 J</translation>
    </message>
    <message>
        <source>rychlost %1 m/s</source>
        <translation>velocity %1 m/s</translation>
    </message>
    <message>
        <source>energie %1 J (limit %2 J bez %3 %)</source>
        <translation>energy %1 J (limit %2 J less %3 %)</translation>
    </message>
    <message>
        <source>nejvyšší %1</source>
        <translation>highest %1</translation>
    </message>
    <message>
        <source>Hledám…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Cíl: %1
</source>
        <translation>Target: %1
</translation>
    </message>
    <message>
        <source>V intervalu %1 až %2 cíl nenalezen: výsledek je tam %3 až %4.</source>
        <translation>No target between %1 and %2: the result there is %3 to %4.</translation>
    </message>
    <message>
        <source>Výstřel při %1 = %2 skončil hlášením: %3</source>
        <translation>The shot at %1 = %2 ended with a message: %3</translation>
    </message>
    <message>
        <source>Rychlost střely: %1 m/s, energie %2 J, maximální tlak %3 MPa, účinnost %4 %</source>
        <translation>Muzzle velocity: %1 m/s, energy %2 J, peak pressure %3 MPa, efficiency %4 %</translation>
    </message>
    <message>
        <source>
Cíl leží ve skoku výsledku (výpočet s pevným krokem); menší krok výpočtu skok zmenší.</source>
        <translation>
The target lies in a jump of the result (a fixed time step); a smaller time step makes the jump smaller.</translation>
    </message>
    <message>
        <source>
Nejvyšší hodnota leží u kraje intervalu.</source>
        <translation>
The highest value lies at an end of the range.</translation>
    </message>
    <message>
        <source>Porovnat lze nejvýše čtyři výstřely.</source>
        <translation>At most four shots can be compared.</translation>
    </message>
    <message>
        <source>Porovnání výstřelů: %1</source>
        <translation>Shots compared: %1</translation>
    </message>
    <message>
        <source>Zadejte směrodatnou odchylku aspoň u jednoho parametru.</source>
        <translation>Give a standard deviation for at least one parameter.</translation>
    </message>
    <message>
        <source>Nad %1 J: %2 z %3 (%4 %)</source>
        <translation>Over %1 J: %2 of %3 (%4 %)</translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Tabulky CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Formát</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Průměr [m/s]</source>
        <translation>Mean [m/s]</translation>
    </message>
    <message>
        <source>Střela [g]</source>
        <translation>Pellet [g]</translation>
    </message>
    <message>
        <source>Chronograf</source>
        <translation>Chronograph</translation>
    </message>
    <message>
        <source>neznámá</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Hmotnost střely [g]: %1</source>
        <translation>Pellet mass [g]: %1</translation>
    </message>
    <message>
        <source>Nejdřív otevřete aspoň jeden soubor z chronografu („Otevřít soubor…“).</source>
        <translation>First open at least one chronograph file (“Open file…”).</translation>
    </message>
    <message>
        <source>Hmotnost střely série %1 není známa: soubor ji neuvádí, zadejte ji v tabulce sérií.</source>
        <translation>The pellet mass of string %1 is not known: the file does not give it; type it into the table of strings.</translation>
    </message>
    <message>
        <source>Počítá se…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>cíl %1</source>
        <translation>target %1</translation>
    </message>
    <message>
        <source>Soubory z chronografu (*.csv *.txt *.fit *.xlsx *.xls)</source>
        <translation>Chronograph files (*.csv *.txt *.fit *.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&amp;Dráha</source>
        <translation>&amp;Trajectory</translation>
    </message>
    <message>
        <source>Ladění[*] – Ferolka</source>
        <translation>Tuning[*] – Ferolka</translation>
    </message>
    <message>
        <source>Otevřít sešit…</source>
        <translation>Open Notebook…</translation>
    </message>
    <message>
        <source>Uložit sešit</source>
        <translation>Save Notebook</translation>
    </message>
    <message>
        <source>Uložit sešit jako…</source>
        <translation>Save Notebook As…</translation>
    </message>
    <message>
        <source>Sešit</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>Nedávné sešity</source>
        <translation>Recent Notebooks</translation>
    </message>
    <message>
        <source>%1[*] – Ladění – Ferolka</source>
        <translation>%1[*] – Tuning – Ferolka</translation>
    </message>
    <message>
        <source>Sešit ladění má neuložené změny. Uložit je?</source>
        <translation>The tuning notebook has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>Sešit „%1“ má neuložené změny. Uložit je?</source>
        <translation>The notebook “%1” has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>Uložit</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Neukládat</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sešity ladění (*.ferolka)</source>
        <translation>Tuning notebooks (*.ferolka)</translation>
    </message>
    <message>
        <source>Sešit ladění</source>
        <translation>Tuning notebook</translation>
    </message>
    <message>
        <source>Tisk do PDF…</source>
        <translation>Print to PDF…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>výstřel %1 k porovnání nelze spočítat: %2</source>
        <translation>kept shot %1 cannot be calculated: %2</translation>
    </message>
    <message>
        <source>Sešit.pdf</source>
        <translation>Notebook.pdf</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Spojené království, puška (12 ft·lbf)</source>
        <translation>United Kingdom, rifle (12 ft·lbf)</translation>
    </message>
    <message>
        <source>Otevřete soubor z chronografu („Otevřít soubor…“) a vyberte sérii v tabulce.</source>
        <translation>Open a chronograph file (“Open file…”) and choose a string in the table.</translation>
    </message>
    <message>
        <source>Zadejte směrodatné odchylky parametrů a stiskněte „Vystřelit sérii“.</source>
        <translation>Set the inputs’ standard deviations, then press “Shoot the string”.</translation>
    </message>
    <message>
        <source>Zvolte parametr a jeho rozsah a stiskněte „Spočítat průběh“.</source>
        <translation>Choose an input and its range, then press “Run sweep”.</translation>
    </message>
    <message>
        <source>Mapa energie střely v závislosti na dvou parametrech; čára ukazuje limit, klepnutí na buňku vypíše její hodnoty.</source>
        <translation>Map of the muzzle energy against two parameters; the line shows the limit, a click on a cell reads its values.</translation>
    </message>
    <message>
        <source>Zvolte parametr, jeho interval a cíl a stiskněte „Vypočítat“.</source>
        <translation>Choose an input, its interval and the target, then press “Solve”.</translation>
    </message>
    <message>
        <source>Okno výpočtu oproti této zbrani</source>
        <translation>The calculation window against this gun</translation>
    </message>
    <message>
        <source>%1 červeně</source>
        <translation>%1 red</translation>
    </message>
    <message>
        <source>%1 modře</source>
        <translation>%1 blue</translation>
    </message>
    <message>
        <source>%1 černě</source>
        <translation>%1 black</translation>
    </message>
    <message>
        <source>%1 zeleně</source>
        <translation>%1 green</translation>
    </message>
    <message>
        <source>Přidejte výstřel zbraně, kterou jmenuje lišta nahoře, tlačítkem „Přidat výstřel“; porovnat lze až čtyři.</source>
        <translation>Add the shot of the gun named at the top with “Add shot”; up to four can be compared.</translation>
    </message>
    <message>
        <source>Průběhy uložených výstřelů přes sebe: %1.</source>
        <translation>The curves of the kept shots over each other: %1.</translation>
    </message>
    <message>
        <source>Zbraň: %1 – ráže %2 mm, střela %3 g: %4 m/s, %5 J</source>
        <translation>Gun: %1 – calibre %2 mm, pellet %3 g: %4 m/s, %5 J</translation>
    </message>
    <message>
        <source>Zbraň ladění zatím není: „Převzít“ ji převezme z okna výpočtu.</source>
        <translation>No gun to tune yet: “Take over” takes it from the calculation window.</translation>
    </message>
    <message>
        <source>Okno výpočtu má tytéž hodnoty.</source>
        <translation>The calculation window holds the same values.</translation>
    </message>
    <message>
        <source>název „%1“ místo „%2“</source>
        <translation>name “%1” instead of “%2”</translation>
    </message>
    <message>
        <source>%1 %2 místo %3</source>
        <translation>%1 %2 instead of %3</translation>
    </message>
    <message>
        <source>%1 (a další: %2)</source>
        <translation>%1 (and %2 more)</translation>
    </message>
    <message>
        <source>Okno výpočtu se liší: %1 – „Převzít“ je použije.</source>
        <translation>The calculation window differs: %1 – “Take over” uses its values.</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Zadejte u sérií hodnotu měněného parametru (sloupec „Hodnota“) a spusťte „Spočítat žebřík“.</source>
        <translation>Type each string&apos;s value of the varied input (the “Value” column) and run “Fit the ladder”.</translation>
    </message>
    <message>
        <source>Hodnota měněného parametru: %1</source>
        <translation>Value of the varied input: %1</translation>
    </message>
    <message>
        <source>Zadejte u sérií, s jakou hodnotou měněného parametru byly vystřeleny (sloupec „Hodnota“).</source>
        <translation>Type the value of the varied input each string was shot with (the “Value” column).</translation>
    </message>
    <message>
        <source>Limit energie výpočtu</source>
        <translation>Energy ceiling of the calculation</translation>
    </message>
    <message>
        <source>Výstřel nad tuto energii výpočet zastaví (nastavuje se v okně výpočtu, menu „Limit…“).</source>
        <translation>The calculation stops a shot above this energy (set in the calculation window, menu “Limit”).</translation>
    </message>
    <message>
        <source>výpočet do %1 J</source>
        <translation>calculated up to %1 J</translation>
    </message>
    <message>
        <source>nad %1 J: výstřel ukončen limitem energie</source>
        <translation>over %1 J: shot stopped at the energy limit</translation>
    </message>
</context>
<context>
    <name>Toprogramu</name>
    <message>
        <source>O programu</source>
        <translation>About Ferolka</translation>
    </message>
    <message>
        <source>Vnitřní balistika Ferolka</source>
        <translation>Ferolka Internal Ballistics</translation>
    </message>
    <message>
        <source>Verze: 1.0</source>
        <translation>Version: 1.0</translation>
    </message>
    <message>
        <source>Autor: Hvozdan</source>
        <translation>Author: Hvozdan</translation>
    </message>
    <message>
        <source>Datum vydání: květen 2007</source>
        <translation>Released: May 2007</translation>
    </message>
    <message>
        <source>Kontakt: stránky projektu Ferolka</source>
        <translation>Contact: the Ferolka project pages</translation>
    </message>
    <message>
        <source>Literatura:</source>
        <translation>Further reading:</translation>
    </message>
    <message>
        <source>Corner, J.: Theory of the Interior Ballistics of Guns.</source>
        <translation>Corner, J.: Theory of the Interior Ballistics of Guns.</translation>
    </message>
    <message>
        <source>John Wiley &amp; Sons, New York 1950.</source>
        <translation>John Wiley &amp; Sons, New York 1950.</translation>
    </message>
    <message>
        <source>Zadejte parametry zbraně a střely
v jednotkách uvedených u polí.
Tlačítko Výpočet spustí simulaci výstřelu,
souhrn se připíše do okna výsledků
a zvolený průběh se vykreslí do grafu.
Osy grafu vyberete vpravo pod grafem.
Tažením myši graf zvětšíte,
dvojklikem vrátíte celý průběh.
Ulož zapíše protokol do textového souboru,
Načti z protokolu převezme parametry.
Desetinný oddělovač je podle systému.</source>
        <translation>Enter the gun and pellet data
in the units shown beside the fields.
Calculate simulates the shot,
adds the summary to the results
and plots the chosen curve.
Pick the graph axes to the right of the graph.
Drag across the graph to zoom in,
double-click to see the whole shot again.
Save writes a report to a text file,
Load takes the parameters from a report.
The decimal separator follows the system.</translation>
    </message>
</context>
<context>
    <name>Tprevody</name>
    <message>
        <source>Převody jednotek</source>
        <translation>Unit Converter</translation>
    </message>
    <message>
        <source>Hmotnost</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Vzdálenost</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Velocity</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Převést %1 na %2</source>
        <translation>Convert %1 to %2</translation>
    </message>
</context>
<context>
    <name>Tpruzina</name>
    <message>
        <source>Výpočet pružiny</source>
        <translation>Spring Force</translation>
    </message>
    <message>
        <source>Parametry pružiny</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Tloušťka drátu:</source>
        <translation>Wire diameter:</translation>
    </message>
    <message>
        <source>Vnější průměr pružiny:</source>
        <translation>Outside diameter:</translation>
    </message>
    <message>
        <source>Počet aktivních závitů:</source>
        <translation>Active coils:</translation>
    </message>
    <message>
        <source>Stlačení pružiny:</source>
        <translation>Compression:</translation>
    </message>
    <message>
        <source>Modul pružnosti ve smyku:</source>
        <translation>Shear modulus:</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Síla pružiny [N]:</source>
        <translation>Spring force [N]:</translation>
    </message>
</context>
<context>
    <name>TrajectoryPlot</name>
    <message>
        <source>%1 m/s, %2 g, BC %3 (%4), nastřelení %5 m</source>
        <translation>%1 m/s, %2 g, BC %3 (%4), zero %5 m</translation>
    </message>
    <message>
        <source>Dráha střely: %1</source>
        <translation>Trajectory: %1</translation>
    </message>
    <message>
        <source>Vzdálenost [m]</source>
        <translation>Range [m]</translation>
    </message>
    <message>
        <source>Pokles vůči záměrné [mm]</source>
        <translation>Drop against the line of sight [mm]</translation>
    </message>
    <message>
        <source>záměrná</source>
        <translation>line of sight</translation>
    </message>
    <message>
        <source>Energie [J]</source>
        <translation>Energy [J]</translation>
    </message>
    <message>
        <source>hranice %1 J</source>
        <translation>%1 J limit</translation>
    </message>
    <message>
        <source>Modrá čárkovaná čára: vzdálenost nastřelení %1 m. Zelená čára: záměrná (nahoře), hranice %2 J (dole).</source>
        <translation>Blue dashed line: the zero range, %1 m. Green lines: the line of sight (above), the %2 J limit (below).</translation>
    </message>
</context>
<context>
    <name>TrajectoryTab</name>
    <message>
        <source>Úsťová rychlost</source>
        <translation>Muzzle velocity</translation>
    </message>
    <message>
        <source>Z &amp;převzaté zbraně</source>
        <translation>From the &amp;gun taken over</translation>
    </message>
    <message>
        <source>Úsťová rychlost z výstřelu převzaté zbraně</source>
        <translation>Muzzle velocity of the shot of the gun taken over</translation>
    </message>
    <message>
        <source>Ze &amp;série:</source>
        <translation>From a &amp;string:</translation>
    </message>
    <message>
        <source>Série z chronografu, jejíž průměr je úsťová rychlost</source>
        <translation>Chronograph string whose mean is the muzzle velocity</translation>
    </message>
    <message>
        <source>Zadan&amp;á [m/s]:</source>
        <translation>T&amp;yped [m/s]:</translation>
    </message>
    <message>
        <source>Zadaná úsťová rychlost [m/s]</source>
        <translation>Typed muzzle velocity [m/s]</translation>
    </message>
    <message>
        <source>Střela</source>
        <translation>Pellet</translation>
    </message>
    <message>
        <source>Stř&amp;ela:</source>
        <translation>P&amp;ellet:</translation>
    </message>
    <message>
        <source>Střela z katalogu</source>
        <translation>Pellet from Catalogue</translation>
    </message>
    <message>
        <source>&amp;Hmotnost [g]:</source>
        <translation>&amp;Mass [g]:</translation>
    </message>
    <message>
        <source>Hmotnost střely [g]</source>
        <translation>Pellet mass [g]</translation>
    </message>
    <message>
        <source>&amp;BC:</source>
        <translation>&amp;BC:</translation>
    </message>
    <message>
        <source>Balistický koeficient</source>
        <translation>Ballistic coefficient</translation>
    </message>
    <message>
        <source>&amp;Odpor:</source>
        <translation>Dr&amp;ag law:</translation>
    </message>
    <message>
        <source>Zákon odporu vzduchu</source>
        <translation>Drag law</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>const</source>
        <translation>const</translation>
    </message>
    <message>
        <source>&amp;Změřit BC</source>
        <translation>Meas&amp;ure BC</translation>
    </message>
    <message>
        <source>Změřit BC ze série s rychlostmi v dálce</source>
        <translation>Measure the BC from a string with downrange velocities</translation>
    </message>
    <message>
        <source>Naměřená a modelová rychlost v dálce</source>
        <translation>Measured and model velocity downrange</translation>
    </message>
    <message>
        <source>Nastřelení a podmínky</source>
        <translation>Zero and conditions</translation>
    </message>
    <message>
        <source>&amp;Nastřelení [m]:</source>
        <translation>&amp;Zero [m]:</translation>
    </message>
    <message>
        <source>Vzdálenost nastřelení [m]</source>
        <translation>Zero range [m]</translation>
    </message>
    <message>
        <source>Výška &amp;mířidel [mm]:</source>
        <translation>&amp;Sight height [mm]:</translation>
    </message>
    <message>
        <source>Výška mířidel nad osou hlavně [mm]</source>
        <translation>Sight height above the bore [mm]</translation>
    </message>
    <message>
        <source>Boční &amp;vítr [m/s]:</source>
        <translation>Cross&amp;wind [m/s]:</translation>
    </message>
    <message>
        <source>Boční vítr [m/s]</source>
        <translation>Crosswind [m/s]</translation>
    </message>
    <message>
        <source>&amp;Teplota [°C]:</source>
        <translation>&amp;Temperature [°C]:</translation>
    </message>
    <message>
        <source>Teplota vzduchu [°C]</source>
        <translation>Air temperature [°C]</translation>
    </message>
    <message>
        <source>T&amp;lak [hPa]:</source>
        <translation>Press&amp;ure [hPa]:</translation>
    </message>
    <message>
        <source>Tlak vzduchu [hPa]</source>
        <translation>Air pressure [hPa]</translation>
    </message>
    <message>
        <source>Vzdálenost &amp;od [m]:</source>
        <translation>Range &amp;from [m]:</translation>
    </message>
    <message>
        <source>Vzdálenost od [m]</source>
        <translation>Range from [m]</translation>
    </message>
    <message>
        <source>Vzdálenost &amp;do [m]:</source>
        <translation>Range t&amp;o [m]:</translation>
    </message>
    <message>
        <source>Vzdálenost do [m]</source>
        <translation>Range to [m]</translation>
    </message>
    <message>
        <source>&amp;Krok [m]:</source>
        <translation>Ste&amp;p [m]:</translation>
    </message>
    <message>
        <source>Krok vzdálenosti [m]</source>
        <translation>Range step [m]</translation>
    </message>
    <message>
        <source>Uložit o&amp;brázek…</source>
        <translation>Save &amp;picture…</translation>
    </message>
    <message>
        <source>Uložit obrázek dráhy</source>
        <translation>Save the trajectory picture</translation>
    </message>
    <message>
        <source>Kopírovat tabul&amp;ku</source>
        <translation>Cop&amp;y table</translation>
    </message>
    <message>
        <source>Kopírovat tabulku dráhy</source>
        <translation>Copy the trajectory table</translation>
    </message>
    <message>
        <source>Uložit &amp;CSV…</source>
        <translation>Save &amp;CSV…</translation>
    </message>
    <message>
        <source>Uložit CSV dráhy</source>
        <translation>Save the trajectory table as CSV</translation>
    </message>
    <message>
        <source>Po&amp;rovnat střely</source>
        <translation>Compa&amp;re pellets</translation>
    </message>
    <message>
        <source>Porovnat střely ráže převzaté zbraně</source>
        <translation>Compare the pellets of the calibre of the gun taken over</translation>
    </message>
    <message>
        <source>Stav porovnání střel</source>
        <translation>State of the pellet comparison</translation>
    </message>
    <message>
        <source>Graf poklesu</source>
        <translation>Drop chart</translation>
    </message>
    <message>
        <source>Výška střely nad záměrnou v závislosti na vzdálenosti; vodorovná čára je záměrná, svislá čárkovaná čára vzdálenost nastřelení.</source>
        <translation>The pellet&apos;s height above the line of sight against the range; the horizontal line is the line of sight, the vertical dashed line the zero range.</translation>
    </message>
    <message>
        <source>Graf energie</source>
        <translation>Energy chart</translation>
    </message>
    <message>
        <source>Energie střely v závislosti na vzdálenosti; vodorovná čára je zákonný limit.</source>
        <translation>The pellet&apos;s energy against the range; the horizontal line is the legal limit.</translation>
    </message>
    <message>
        <source>Tabulka dráhy</source>
        <translation>Trajectory table</translation>
    </message>
    <message>
        <source>Porovnání střel</source>
        <translation>Pellets compared</translation>
    </message>
    <message>
        <source>Vzdálenost [m]</source>
        <translation>Range [m]</translation>
    </message>
    <message>
        <source>Výška nad záměrnou [mm]</source>
        <translation>Height above the line of sight [mm]</translation>
    </message>
    <message>
        <source>Energie [J]</source>
        <translation>Energy [J]</translation>
    </message>
    <message>
        <source>Dráha</source>
        <translation>Trajectory</translation>
    </message>
    <message>
        <source>%1 (průměr %2 m/s)</source>
        <translation>%1 (mean %2 m/s)</translation>
    </message>
    <message>
        <source>(zadaná)</source>
        <translation>(typed)</translation>
    </message>
    <message>
        <source>%1 – %2 mm, %3 g</source>
        <translation>%1 – %2 mm, %3 g</translation>
    </message>
    <message>
        <source>Nejdřív převezměte zbraň z okna výpočtu („Převzít“).</source>
        <translation>First take over the gun of the calculation window (“Take over”).</translation>
    </message>
    <message>
        <source>Výstřel převzaté zbraně s touto hmotností střely neskončil výsledkem.</source>
        <translation>The shot of the gun taken over with this pellet mass gave no result.</translation>
    </message>
    <message>
        <source>Nejdřív otevřete soubor z chronografu na kartě Chronograf.</source>
        <translation>First open a chronograph file on the Chronograph tab.</translation>
    </message>
    <message>
        <source>Úsťová rychlost [m/s]</source>
        <translation>Muzzle velocity [m/s]</translation>
    </message>
    <message>
        <source>Výška mířidel [mm]</source>
        <translation>Sight height [mm]</translation>
    </message>
    <message>
        <source>Teplota [°C]</source>
        <translation>Temperature [°C]</translation>
    </message>
    <message>
        <source>Tlak [hPa]</source>
        <translation>Pressure [hPa]</translation>
    </message>
    <message>
        <source>Krok [m]</source>
        <translation>Step [m]</translation>
    </message>
    <message>
        <source>záměrná</source>
        <translation>line of sight</translation>
    </message>
    <message>
        <source>limit %1 J</source>
        <translation>limit %1 J</translation>
    </message>
    <message>
        <source>Nejdřív otevřete soubor z chronografu s rychlostmi v dálce (LabRadar V10, V20…) na kartě Chronograf.</source>
        <translation>First open a chronograph file with downrange velocities (LabRadar V10, V20…) on the Chronograph tab.</translation>
    </message>
    <message>
        <source>Série %1 nemá rychlosti v dálce (LabRadar V10, V20…): BC z ní určit nelze.</source>
        <translation>String %1 has no downrange velocities (LabRadar V10, V20…): no BC can be measured from it.</translation>
    </message>
    <message>
        <source>Katalog nemá žádnou střelu ráže %1 mm.</source>
        <translation>The catalogue has no pellet of calibre %1 mm.</translation>
    </message>
    <message>
        <source>Počítá se…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>Zadejte rychlost, hmotnost a BC střely vlevo.</source>
        <translation>Enter the pellet’s velocity, mass and BC on the left.</translation>
    </message>
    <message>
        <source>„%1“ je mimo rozsah %2 až %3</source>
        <translation>“%1” is outside %2 to %3</translation>
    </message>
    <message>
        <source>G7</source>
        <translation>G7</translation>
    </message>
    <message>
        <source>Název:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Název střely do vlastního katalogu</source>
        <translation>Name of the pellet for the own catalogue</translation>
    </message>
    <message>
        <source>Uložit do katalogu</source>
        <translation>Save to catalogue</translation>
    </message>
    <message>
        <source>Uložit střelu s BC do vlastního katalogu</source>
        <translation>Save the pellet with its BC in the own catalogue</translation>
    </message>
    <message>
        <source>Zadejte název, pod kterým střelu uložit.</source>
        <translation>Type the name to save the pellet under.</translation>
    </message>
    <message>
        <source>Ráži střely dává převzatá zbraň („Převzít“) nebo střela z katalogu.</source>
        <translation>The pellet’s calibre comes from the gun taken over (“Take over”) or a catalogue pellet.</translation>
    </message>
    <message>
        <source>Hmotnost [g]</source>
        <translation>Mass [g]</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>Klik:</source>
        <translation>Click:</translation>
    </message>
    <message>
        <source>Klik dalekohledu</source>
        <translation>Scope click</translation>
    </message>
    <message>
        <source>Jednotka kliku</source>
        <translation>Click unit</translation>
    </message>
    <message>
        <source>Zóna zásahu [mm]:</source>
        <translation>Kill zone [mm]:</translation>
    </message>
    <message>
        <source>Průměr zóny zásahu [mm]</source>
        <translation>Kill zone diameter [mm]</translation>
    </message>
    <message>
        <source>Karta vzdáleností…</source>
        <translation>Range card…</translation>
    </message>
    <message>
        <source>Uložit kartu vzdáleností jako PDF</source>
        <translation>Save the range card as PDF</translation>
    </message>
    <message>
        <source>„%1“ musí být větší než 0</source>
        <translation>“%1” must be above 0</translation>
    </message>
    <message>
        <source>Klik</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Zóna zásahu [mm]</source>
        <translation>Kill zone [mm]</translation>
    </message>
    <message>
        <source>Karta vzdáleností.pdf</source>
        <translation>Range card.pdf</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Vítr od [h]:</source>
        <translation>Wind from [o&apos;clock]:</translation>
    </message>
    <message>
        <source>Směr, odkud vítr vane, jako hodina na ciferníku (12 zpředu, 3 zprava, 9 zleva)</source>
        <translation>The direction the wind blows from, as a clock hour (12 ahead, 3 from the right, 9 from the left)</translation>
    </message>
    <message>
        <source>Sklon [°]:</source>
        <translation>Incline [°]:</translation>
    </message>
    <message>
        <source>Sklon záměrné nad vodorovnou [°], záporný z kopce</source>
        <translation>The incline of the line of sight above the horizontal [°], negative downhill</translation>
    </message>
    <message>
        <source>Nadmořská výška [m]:</source>
        <translation>Altitude [m]:</translation>
    </message>
    <message>
        <source>Nadmořská výška [m]</source>
        <translation>Altitude [m]</translation>
    </message>
    <message>
        <source>Vlhkost [%]:</source>
        <translation>Humidity [%]:</translation>
    </message>
    <message>
        <source>Relativní vlhkost vzduchu [%]</source>
        <translation>Relative humidity of the air [%]</translation>
    </message>
    <message>
        <source>Vítr od [h]</source>
        <translation>Wind from [o&apos;clock]</translation>
    </message>
    <message>
        <source>Sklon [°]</source>
        <translation>Incline [°]</translation>
    </message>
    <message>
        <source>Vlhkost [%]</source>
        <translation>Humidity [%]</translation>
    </message>
    <message>
        <source>Vzdálenost blízko [m]:</source>
        <translation>Near distance [m]:</translation>
    </message>
    <message>
        <source>Rychlost blízko [m/s]:</source>
        <translation>Near velocity [m/s]:</translation>
    </message>
    <message>
        <source>Vzdálenost v dálce [m]:</source>
        <translation>Far distance [m]:</translation>
    </message>
    <message>
        <source>Rychlost v dálce [m/s]:</source>
        <translation>Far velocity [m/s]:</translation>
    </message>
    <message>
        <source>Vlastní katalog střel…</source>
        <translation>Own pellet catalogue…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Vzdálenost blízko [m]</source>
        <translation>Near distance [m]</translation>
    </message>
    <message>
        <source>Rychlost blízko [m/s]</source>
        <translation>Near velocity [m/s]</translation>
    </message>
    <message>
        <source>Vzdálenost v dálce [m]</source>
        <translation>Far distance [m]</translation>
    </message>
    <message>
        <source>Rychlost v dálce [m/s]</source>
        <translation>Far velocity [m/s]</translation>
    </message>
</context>
<context>
    <name>TrajectoryTexts</name>
    <message>
        <source>Vzdálenost [m]</source>
        <translation>Range [m]</translation>
    </message>
    <message>
        <source>Pokles [mm]</source>
        <translation>Drop [mm]</translation>
    </message>
    <message>
        <source>Rychlost [m/s]</source>
        <translation>Velocity [m/s]</translation>
    </message>
    <message>
        <source>Energie [J]</source>
        <translation>Energy [J]</translation>
    </message>
    <message>
        <source>Čas [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <source>Snos [mm]</source>
        <translation>Drift [mm]</translation>
    </message>
    <message>
        <source>Korekce [mil]</source>
        <translation>Holdover [mil]</translation>
    </message>
    <message>
        <source>Korekce [MOA]</source>
        <translation>Holdover [MOA]</translation>
    </message>
    <message>
        <source>Naměřeno [m/s]</source>
        <translation>Measured [m/s]</translation>
    </message>
    <message>
        <source>Model [m/s]</source>
        <translation>Model [m/s]</translation>
    </message>
    <message>
        <source>Rozdíl [m/s]</source>
        <translation>Difference [m/s]</translation>
    </message>
    <message>
        <source>Korekce [cm]</source>
        <translation>Holdover [cm]</translation>
    </message>
</context>
<context>
    <name>Tvstup</name>
    <message>
        <source>Vnitřní balistika Ferolka - Hvozdan 2007</source>
        <translation>Ferolka Internal Ballistics - Hvozdan 2007</translation>
    </message>
    <message>
        <source> Název</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>Načti</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Poloha v grafu X, Y</source>
        <translation>Graph cursor X, Y</translation>
    </message>
    <message>
        <source>Vstupní parametry</source>
        <translation>Gun and pellet</translation>
    </message>
    <message>
        <source>Ráže:</source>
        <translation>Calibre:</translation>
    </message>
    <message>
        <source>Hmotnost střely:</source>
        <translation>Pellet mass:</translation>
    </message>
    <message>
        <source>Délka hlavně:</source>
        <translation>Barrel length:</translation>
    </message>
    <message>
        <source>Koef. odporu:</source>
        <translation>Bore resistance:</translation>
    </message>
    <message>
        <source>Počáteční tlak:</source>
        <translation>Start pressure:</translation>
    </message>
    <message>
        <source>Hmotnost pístu:</source>
        <translation>Piston mass:</translation>
    </message>
    <message>
        <source>Průměr pístu:</source>
        <translation>Piston diameter:</translation>
    </message>
    <message>
        <source>Koeficient tření:</source>
        <translation>Friction coef.:</translation>
    </message>
    <message>
        <source>Tloušťka těsnění:</source>
        <translation>Seal thickness:</translation>
    </message>
    <message>
        <source>Hmotnost pružiny:</source>
        <translation>Spring mass:</translation>
    </message>
    <message>
        <source>Minimální síla:</source>
        <translation>Preload force:</translation>
    </message>
    <message>
        <source>Maximální síla:</source>
        <translation>Cocked force:</translation>
    </message>
    <message>
        <source>Zdvih pružiny:</source>
        <translation>Spring stroke:</translation>
    </message>
    <message>
        <source>Adiabatický exponent:</source>
        <translation>Adiabatic index:</translation>
    </message>
    <message>
        <source>Atmosférický tlak:</source>
        <translation>Ambient pressure:</translation>
    </message>
    <message>
        <source>Krok výpočtu:</source>
        <translation>Time step:</translation>
    </message>
    <message>
        <source>Osa Y</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Rychost střely    [m/s]</source>
        <translation>Pellet velocity   [m/s]</translation>
    </message>
    <message>
        <source>Dráha střely       [mm]</source>
        <translation>Pellet travel       [mm]</translation>
    </message>
    <message>
        <source>Rychlost pístu    [m/s]</source>
        <translation>Piston velocity   [m/s]</translation>
    </message>
    <message>
        <source>Dráha pístu        [mm]</source>
        <translation>Piston travel       [mm]</translation>
    </message>
    <message>
        <source>Tlak ve válci      [MPa]</source>
        <translation>Pressure          [MPa]</translation>
    </message>
    <message>
        <source>Teplota v hlavni [K]</source>
        <translation>Temperature       [K]</translation>
    </message>
    <message>
        <source>Osa X</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Čas     [ms]</source>
        <translation>Time    [ms]</translation>
    </message>
    <message>
        <source>Dráha střely  [mm]</source>
        <translation>Pellet travel [mm]</translation>
    </message>
    <message>
        <source>Výsledek výpočtu:</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>Vymaž</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Převody jednotek</source>
        <translation>Unit Converter</translation>
    </message>
    <message>
        <source>Výpočet pružiny</source>
        <translation>Spring Force</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About Ferolka</translation>
    </message>
    <message>
        <source>Ladění</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Tisk do PDF…</source>
        <translation>Print to PDF…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Střela z katalogu…</source>
        <translation>Pellet from Catalogue…</translation>
    </message>
    <message>
        <source>Název zbraně</source>
        <translation>Gun name</translation>
    </message>
    <message>
        <source>Poloha v grafu X</source>
        <translation>Graph cursor X</translation>
    </message>
    <message>
        <source>Poloha v grafu Y</source>
        <translation>Graph cursor Y</translation>
    </message>
    <message>
        <source>Výsledek výpočtu</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Graf průběhu výstřelu</source>
        <translation>Shot graph</translation>
    </message>
    <message>
        <source>Veličina zvolená v Osa Y v závislosti na veličině zvolené v Osa X. Tažením myší se výřez zvětší, dvojklikem se vrátí celý graf; klepnutí ukáže polohu v poli Poloha v grafu.</source>
        <translation>The quantity chosen under Y axis against the one chosen under X axis. Drag with the mouse to zoom in, double-click to see the whole graph again; a click shows its position under Graph cursor.</translation>
    </message>
    <message>
        <source>Výstup.pdf</source>
        <translation>Report.pdf</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Limit…</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Limit energie střely, nad kterým výpočet výstřel zastaví</source>
        <translation>The pellet&apos;s energy above which the calculation stops a shot</translation>
    </message>
    <message>
        <source>Limit energie</source>
        <translation>Energy ceiling</translation>
    </message>
    <message>
        <source>Výstřel, při kterém energie střely v hlavni přesáhne limit, skončí hlášením.
Limit [J]:</source>
        <translation>A shot whose pellet&apos;s energy in the barrel goes beyond the ceiling stops with a message.
Ceiling [J]:</translation>
    </message>
</context>
<context>
    <name>Tzakladni</name>
    <message>
        <source>Vnitřní balistika Ferolka</source>
        <translation>Ferolka Internal Ballistics</translation>
    </message>
    <message>
        <source>Verze 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Hvozdan 2007</source>
        <translation>Hvozdan 2007</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
