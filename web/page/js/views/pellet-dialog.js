// The calculation view's "Střela z katalogu…": the catalogue's pellets in a table narrowed by a
// calibre list; the pellet chosen puts its calibre and mass into the view's fields, as the
// window's dialog does. The catalogue's bad lines are listed under the table.
"use strict";

async function pelletDialogOpen() {
    const [args, options] = trajectoryCatalogueArguments();
    const catalogue = await Page.call("pellet-catalogue", args, options);
    if (!catalogue) return;
    const text = (key) => Page.plain(Page.text("pelletDialog", key));
    const dialog = Page.make("dialog", {id: "pellet-dialog", "aria-label": text("title")});
    const calibre = Page.make("select", {id: "pellet-calibre"});
    calibre.append(Page.make("option", {value: "-1", text: text("all")}));
    catalogue.calibres.forEach((label, i) => calibre.append(Page.make("option", {value: String(i), text: label})));
    const rows = Page.make("div", {class: "pellet-rows"});
    const choose = (pellet) => {
        const set = (key, value) => {
            const i = Calculation.keys.indexOf(key);
            Calculation.fields[i] = value;
            document.getElementById("calc-field-" + i).value = value;
        };
        set("CalibreMm", pellet.calibre);
        set("PelletMassG", pellet.mass);
        dialog.close();
    };
    const show = () => {
        const wanted = Number(calibre.value);
        const shown = catalogue.pellets.map((pellet, i) => [pellet, catalogue.rows[i + 1]])
            .filter(([pellet]) => wanted < 0 || pellet.calibreIndex === wanted);
        rows.replaceChildren(Page.table([catalogue.rows[0]].concat(shown.map(([, row]) => row)),
                                        {id: "pellet-table", class: "cells", "aria-label": text("table")}, {onRow: (i) => choose(shown[i][0])}));
    };
    calibre.addEventListener("change", show);
    dialog.append(Page.make("h2", {text: text("title")}),
                  Page.make("div", {class: "field"}, Page.make("label", {for: "pellet-calibre", text: text("calibre")}), calibre),
                  rows);
    if (catalogue.problems.length)
        dialog.append(Page.make("pre", {id: "pellet-problems", "aria-label": text("problems"), text: catalogue.problems.join("\n")}));
    dialog.append(Page.make("div", {class: "buttons"}, Page.make("button", {type: "button", text: "OK", onclick: () => dialog.close()})));
    dialog.addEventListener("close", () => dialog.remove());
    document.body.append(dialog);
    show();
    dialog.showModal();
}
